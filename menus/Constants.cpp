/*
 * Typed reads and writes over the running host's settings store, with the default for a missing
 * key fixed in each named getter. Switches other than "LookAtPost" go through getBool() and
 * setBool(), and the toggles read a value, invert it and write it back.
 */
#include "Constants.h"

#include "host/Host.h"

namespace {
// Fetched anew on each call, so no reference is kept from one host to the next.
host::SettingsStore& store() { return host::Host::current().settings(); }
}  // namespace

void Constants::setHighscore(const std::string& id, int highscore) { store().setInt(id, highscore); }
int Constants::getHighscore(const std::string& id) { return store().getInt(id, 0); }
int Constants::getCourseIndex() { return store().getInt(CNST_COURSE_INDEX, 1); }
void Constants::setCourseIndex(int val) { store().setInt(CNST_COURSE_INDEX, val); }
int Constants::getLastSceneIndex() { return store().getInt(CNST_LAST_SCENE, 1); }
void Constants::setLastSceneIndex(int val) { store().setInt(CNST_LAST_SCENE, val); }
bool Constants::getPracticeMode() { return getBool(CNST_PRACTICE_MODE, false); }
void Constants::setPracticeMode(bool val) { setBool(CNST_PRACTICE_MODE, val); }
float Constants::getSliderScalar() { return store().getFloat(CNST_SLIDER, 0.5f); }
void Constants::setSliderScalar(float val) { store().setFloat(CNST_SLIDER, val); }
bool Constants::isSFXOn() { return getBool(CNST_SFX, true); }
void Constants::setSFXOn(bool val) { setBool(CNST_SFX, val); }
bool Constants::isMusicOn() { return getBool(CNST_MUSIC, true); }
void Constants::setMusicOn(bool val) { setBool(CNST_MUSIC, val); }
bool Constants::getBool(const std::string& id, bool defaultVal) { return store().getInt(id, defaultVal ? 1 : 0) == 1; }
void Constants::setBool(const std::string& id, bool val) { store().setInt(id, val ? 1 : 0); }
bool Constants::isNight() { return getBool("Night", false); }
void Constants::setNight(bool night) { setBool("Night", night); }
void Constants::toggleDayNight() { setNight(!isNight()); }
// Any integer other than 0 reads as false here, whereas getBool() takes only 1 as true.
bool Constants::getLookAtPost() { return store().getInt("LookAtPost", 0) == 0; }
void Constants::setLookAtPost(bool lookAtPost) { store().setInt("LookAtPost", lookAtPost ? 0 : 1); }
// Flips the "LookAtPost" value; the hole has no key of its own.
void Constants::toggleLookAtHole() { setLookAtPost(!getLookAtPost()); }
host::Vec2 Constants::getScreenScalar() {
  // The limit itself counts as small: a width of 480 gives 0.5, 481 gives 1.
  return host::Host::current().screenWidth() <= 480 ? host::Vec2{0.5f, 0.5f} : host::Vec2{1, 1};
}
