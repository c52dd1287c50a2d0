#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameLibrary.h"
#include "UiParts.h"
#include "host/Component.h"

// The library screen: the kept games newest first, a page of rows at a time
// (the result, the opponent, the length, the date); a tapped row is chosen
// for Export. Export writes one game or all as a PGN file in the export
// folder (a download in the browser); Import takes a pasted game, or the
// path of a PGN file, from the clipboard (the browser asks for it). Main
// thread only.
class LibraryScreen : public host::ComponentOf<LibraryScreen> {
 public:
  static constexpr std::string_view kKind = "LibraryScreen";
  static constexpr int kRows = 7;

  std::array<ui::LabelledButton, kRows> Rows{};
  host::TextWidget* CountText = nullptr;
  host::TextWidget* MessageText = nullptr;
  host::GameObject* NewerButton = nullptr;
  host::GameObject* OlderButton = nullptr;
  host::GameObject* ExportButton = nullptr;
  host::GameObject* ExportAllButton = nullptr;
  host::GameObject* PlayOnButton = nullptr;
  host::GameObject* ReviewButton = nullptr;

  void start() override;
  void update() override;  // the back key leaves
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  void Choose(int row);  // a row of the page shown
  void Newer();
  void Older();
  void Export();  // the chosen game
  void ExportAll();
  void Import();
  // The chosen game becomes the stored game, for two players to play on (Undo
  // goes back to any position); the game it replaces, unless already kept, is
  // kept first.
  void PlayOn();
  void Review();  // the chosen game in the review screen
  void Back();

  const std::vector<KeptGame>& Games() const { return games_; }
  std::optional<std::uint64_t> Chosen() const { return chosen_; }
  const std::string& Message() const { return message_; }
  // A row's words: "0-1  Pip (540)  21 moves  2027.01.02".
  static std::string RowText(const KeptGame& game);
  // Where exported files go natively: $POCKET_EXPORT_DIR, else ~/Documents when it exists, else ~.
  static std::string ExportFolder();

 private:
  std::vector<KeptGame> games_;
  int page_ = 0;
  std::optional<std::uint64_t> chosen_;
  std::string message_;

  void Refresh();
  bool Deliver(const std::string& fileName, const std::string& text,
               const std::function<bool(const std::string&, std::string&)>& write);
};
