#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FileChooser.h"
#include "GameLibrary.h"
#include "UiParts.h"
#include "host/Component.h"

// The library screen: the kept games newest first, a page of rows at a time
// (the result, the opponent, the length, the date); a tapped row is chosen
// for Export. Export writes one game or all as a PGN file named and placed in
// the file chooser (a download in the browser); Import reads the first game of
// a PGN file chosen there, or a pasted game (or the path of a PGN file) from
// the clipboard (in the browser, where the browser asks for it). A file that
// cannot be read or written is answered with its reason, the library as it
// was. Main thread only.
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
  void update() override;  // the back key closes the chooser, else leaves
  void onGUI() override;   // the file chooser
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;

  void Choose(int row);  // a row of the page shown
  void Newer();
  void Older();
  void Export();  // the chosen game
  void ExportAll();
  void Import();
  void ImportPasted();  // the clipboard's game, or the file whose path it holds
  // The chosen game becomes the stored game, for two players to play on (Undo
  // goes back to any position); the game it replaces, unless already kept, is
  // kept first.
  void PlayOn();
  void Review();  // the chosen game in the review screen
  void Back();

  const std::vector<KeptGame>& Games() const { return games_; }
  std::optional<std::uint64_t> Chosen() const { return chosen_; }
  const std::string& Message() const { return message_; }
  FileChooser& Chooser() { return chooser_; }
  // A row's words: "0-1  Pip (540)  21 moves  2027.01.02".
  static std::string RowText(const KeptGame& game);
  // What a screen reader hears for it: "Pip (540), Black won, 21 moves, 2 January 2027".
  static std::string RowSpoken(const KeptGame& game);

 private:
  std::vector<KeptGame> games_;
  int page_ = 0;
  std::optional<std::uint64_t> chosen_;
  std::string message_;

  // What the chooser was opened for.
  enum class FileTask { ExportOne, ExportAll, Import };
  FileChooser chooser_;
  FileTask task_ = FileTask::Import;
  std::uint64_t exporting_ = 0;            // the game Export writes
  std::filesystem::path folder_;           // where the chooser was last
  std::vector<host::GameObject*> hidden_;  // the screen's objects under the chooser

  void Refresh();
  void Download(const std::string& fileName, const std::string& text);
  void OpenChooser(FileChooser::Mode mode, FileTask task, std::string name = {});
  void CloseChooser();
  void TakeChosenFile();
};
