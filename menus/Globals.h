#pragma once

#include <string>

// Integer values in the settings store keyed by the names of two enumerations:
// the lives and the gold total, and the shop's upgrade levels. Main thread only.
class Globals {
 public:
  enum class State : int { NOM_LIVES = 0, TOTAL_SCORE = 1 };
  enum class Upgrade : int {
    HEALTH_BONUS = 0,
    HEALTH_REGEN = 1,
    SPELL_HEAL = 2,
    SPELL_BOOST = 3,
    SPELL_NUKE = 4,
    WALL_REPLENT = 5,
    GUN_SPLITTER = 6,
  };

  // The second argument of the setters is the new value, despite its name.
  static void setIntValue(Upgrade state, int defaulVal);
  static int getIntValue(Upgrade state, int defaulVal);
  static void setIntValue(State state, int defaulVal);
  static int getIntValue(State state, int defaulVal);
  static void setNomLives(int val);
  static int getNomLives(int defaultVal);
  static void setTotalScore(int val);
  static int getTotalScore(int defaultVal);
  static std::string toString(Upgrade con);
  static std::string toString(State con);
};
