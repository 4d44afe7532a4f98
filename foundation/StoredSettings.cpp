/*
 * Passes each setting's calls to the default store under the setting's own key, with one typed
 * store call per kind. The setting objects hold no value themselves, so equal keys share one
 * stored value.
 */
#include "foundation/StoredSettings.h"

#include "engine/storage/SettingsStore.h"

namespace Utilities {

namespace {
engine::SettingsStore& Store() {
    return engine::SettingsStore::Default();
}
}  // namespace

int StoredInt::GetOr(int fallback) const {
    return Store().GetInt(Key, fallback);
}
// Const because only the store changes, which is what lets the constexpr settings of the table be
// written.
void StoredInt::Set(int value) const {
    Store().SetInt(Key, value);
    Store().Save();
}
// Tells a stored value that equals the default from no value at all, which Get cannot.
bool StoredInt::Has() const {
    return Store().HasKey(Key);
}
void StoredInt::Delete() const {
    Store().DeleteKey(Key);
}

float StoredFloat::GetOr(float fallback) const {
    return Store().GetFloat(Key, fallback);
}
void StoredFloat::Set(float value) const {
    Store().SetFloat(Key, value);
    Store().Save();
}
bool StoredFloat::Has() const {
    return Store().HasKey(Key);
}
void StoredFloat::Delete() const {
    Store().DeleteKey(Key);
}

std::string StoredText::GetOr(std::string_view fallback) const {
    return Store().GetString(Key, fallback);
}
void StoredText::Set(std::string_view value) const {
    Store().SetString(Key, value);
    Store().Save();
}
bool StoredText::Has() const {
    return Store().HasKey(Key);
}
void StoredText::Delete() const {
    Store().DeleteKey(Key);
}

}  // namespace Utilities
