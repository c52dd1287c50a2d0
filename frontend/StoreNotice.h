#pragma once

#include <string_view>

#include "ScreenLayout.h"
#include "UiParts.h"
#include "host/Component.h"
#include "host/GameObject.h"
#include "host/Rect.h"
#include "host/Scene.h"
#include "host/widgets/TextWidget.h"

// Tells the player, once and on screen, of trouble with the settings file: a
// damaged file set aside at start (the stored game is gone), a game that
// cannot be saved. A tap closes it. Main thread only.
class StoreNotice : public host::ComponentOf<StoreNotice> {
 public:
  static constexpr std::string_view kKind = "StoreNotice";
  static constexpr std::string_view kDamagedText =
      "Saved settings were damaged and have been set aside: a stored game may be lost.";
  static constexpr std::string_view kNotSavedText = "The game cannot be saved: the disk is full or read-only.";
  static constexpr std::string_view kNotSavedInBrowserText =
      "The game cannot be saved: the browser's storage is full or turned off.";

  host::GameObject* Panel = nullptr;  // a button over the whole notice
  host::TextWidget* Text = nullptr;

  ui::LabelledButton Button() const;  // to place it
  void update() override;             // shows a trouble not yet told
  void Close();
  bool receiveMessage(std::string_view name, const host::MessageArgument& argument) override;
};

// The notice on its own object "StoreNotice", hidden, placed by `layout`
// (or, without one, by whoever places its Button).
StoreNotice& AddStoreNotice(host::Scene& scene, ScreenLayout& layout, host::Rect tall, host::Rect wide);
StoreNotice& AddStoreNotice(host::Scene& scene);
