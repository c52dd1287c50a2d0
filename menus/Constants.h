#pragma once

#include <string>

#include "host/Vector.h"

// Named access to the menu framework's switches, indices and scores in the
// host's settings store. Booleans are stored as the integers 1 and 0; a value
// reads true only when it is exactly 1 (except the inverted "LookAtPost").
// Every read goes to the store; main thread only.
class Constants {
 public:
  static inline const std::string tableName = "CorvaneScores";
  static inline const std::string CNST_MUSIC = "Music";
  static inline const std::string CNST_SFX = "SFX";
  // Deliberately the same key as CNST_SFX: practice mode and the sound switch share one value.
  static inline const std::string CNST_PRACTICE_MODE = "SFX";
  static inline const std::string CNST_COURSE_INDEX = "CourseIndex";
  static inline const std::string CNST_LAST_SCENE = "LAST_SCENE";
  static inline const std::string CNST_SLIDER = "KV_SLIDE_SCALARX3";

  static void setHighscore(const std::string& id, int highscore);
  static int getHighscore(const std::string& id);
  static int getCourseIndex();
  static void setCourseIndex(int val);
  static int getLastSceneIndex();
  static void setLastSceneIndex(int val);
  static bool getPracticeMode();
  static void setPracticeMode(bool val);
  static float getSliderScalar();
  static void setSliderScalar(float val);
  static bool isSFXOn();
  static void setSFXOn(bool val);
  static bool isMusicOn();
  static void setMusicOn(bool val);
  static bool getBool(const std::string& id, bool defaultVal);
  static void setBool(const std::string& id, bool val);
  static bool isNight();
  static void setNight(bool night);
  static void toggleDayNight();
  // Stored inverted: 0 means true, so a fresh store looks at the post.
  static bool getLookAtPost();
  static void setLookAtPost(bool lookAtPost);
  static void toggleLookAtHole();
  // (0.5, 0.5) on screens at most 480 pixels wide, else (1, 1).
  static host::Vec2 getScreenScalar();
};
