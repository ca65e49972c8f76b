/*
 * Marks a lesson as done by the presence of its key; the stored value is never read here, and
 * Record leaves an existing key alone.
 */
#include "game/GuideKeys.h"

#include "engine/io/SettingsStore.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "game/SavedPrefs.h"

bool GuideKeys::Done(std::string_view key) {
  return PrefsAvailable() && QPlugin::Security::PlayerPrefsAES::Store().HasKey(key);
}

bool GuideKeys::Record(std::string_view key) {
  if (!PrefsAvailable()) return false;
  engine::SettingsStore& store = QPlugin::Security::PlayerPrefsAES::Store();
  if (store.HasKey(key)) return false;
  store.SetString(key, "done");
  return true;
}
