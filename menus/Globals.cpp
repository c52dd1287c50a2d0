/*
 * Reads and writes integers in the running host's settings store, using an enumerator's name as
 * the key. The getters and setters get their key from toString, and the lives and gold helpers are
 * shorthands for the two State keys. Both enumerations share one key space, so their names must
 * stay distinct.
 */
#include "Globals.h"

#include "host/Host.h"

namespace {
// Looked up on each call, so values go to whichever host is current.
host::SettingsStore& store() { return host::Host::current().settings(); }
}  // namespace

void Globals::setIntValue(Upgrade state, int defaulVal) { store().setInt(toString(state), defaulVal); }
int Globals::getIntValue(Upgrade state, int defaulVal) { return store().getInt(toString(state), defaulVal); }
void Globals::setIntValue(State state, int defaulVal) { store().setInt(toString(state), defaulVal); }
int Globals::getIntValue(State state, int defaulVal) { return store().getInt(toString(state), defaulVal); }
void Globals::setNomLives(int val) { setIntValue(State::NOM_LIVES, val); }
int Globals::getNomLives(int defaultVal) { return getIntValue(State::NOM_LIVES, defaultVal); }
void Globals::setTotalScore(int val) { setIntValue(State::TOTAL_SCORE, val); }
int Globals::getTotalScore(int defaultVal) { return getIntValue(State::TOTAL_SCORE, defaultVal); }

// These strings are the stored keys: after renaming one, values saved under the old name are no
// longer read.
std::string Globals::toString(Upgrade con) {
  switch (con) {
    case Upgrade::HEALTH_BONUS: return "HEALTH_BONUS";
    case Upgrade::HEALTH_REGEN: return "HEALTH_REGEN";
    case Upgrade::SPELL_HEAL: return "SPELL_HEAL";
    case Upgrade::SPELL_BOOST: return "SPELL_BOOST";
    case Upgrade::SPELL_NUKE: return "SPELL_NUKE";
    case Upgrade::WALL_REPLENT: return "WALL_REPLENT";
    case Upgrade::GUN_SPLITTER: return "GUN_SPLITTER";
  }
  // A value outside the enumeration (a cast integer) still gets a key of its own.
  return std::to_string(static_cast<int>(con));
}

std::string Globals::toString(State con) {
  switch (con) {
    case State::NOM_LIVES: return "NOM_LIVES";
    case State::TOTAL_SCORE: return "TOTAL_SCORE";
  }
  return std::to_string(static_cast<int>(con));
}
