#include "TestPages.h"

#include "engine/template/ComponentRegistry.h"

namespace uitest {

ENGINE_COMPONENT(TypedDialog, "TypedDialog").method("OnUIShowArgs", &TypedDialog::OnUIShowArgs);
ENGINE_COMPONENT(AccountPage, "AccountPage").method("OnUIShowArgs", &AccountPage::OnUIShowArgs);
ENGINE_COMPONENT(NoArgsDialog, "NoArgsDialog").method("OnUIShowArgs", &NoArgsDialog::OnUIShowArgs);
ENGINE_COMPONENT(SinglePage, "SinglePage");
ENGINE_COMPONENT(Hook, "Hook");

}  // namespace uitest
