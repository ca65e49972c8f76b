/*
 * Ties each test component to its template name, and makes OnUIShowArgs callable by name on the
 * three types that declare it.
 */
#include "TestPages.h"

#include "engine/template/ComponentRegistry.h"

ENGINE_COMPONENT(uitest::TypedDialog, "TypedDialog")
    .method("OnUIShowArgs", &uitest::TypedDialog::OnUIShowArgs);

ENGINE_COMPONENT(uitest::AccountPage, "AccountPage")
    .method("OnUIShowArgs", &uitest::AccountPage::OnUIShowArgs);

ENGINE_COMPONENT(uitest::NoArgsDialog, "NoArgsDialog")
    .method("OnUIShowArgs", &uitest::NoArgsDialog::OnUIShowArgs);

ENGINE_COMPONENT(uitest::SinglePage, "SinglePage");

ENGINE_COMPONENT(uitest::Hook, "Hook");
