/*
 * Polls the settings store each frame and turns a reported trouble into a message on a panel,
 * which a tap hides again. The tap comes back as a message by name, through receiveMessage to
 * Close. AddStoreNotice builds the objects and links them.
 */
#include "StoreNotice.h"

#include "UiParts.h"
#include "host/Host.h"
#include "host/gui/Design.h"

using namespace host;

void StoreNotice::update() {
  SettingsStore::Trouble trouble = host().settings().takeUntoldTrouble();
  if (trouble == SettingsStore::Trouble::None) return;
  std::string_view notSaved = host().runtimePlatform() == RuntimePlatform::Web ? kNotSavedInBrowserText : kNotSavedText;
  if (Text != nullptr) Text->text = trouble == SettingsStore::Trouble::Damaged ? kDamagedText : notSaved;
  if (Panel != nullptr) Panel->setActive(true);
}

void StoreNotice::Close() {
  if (Panel != nullptr) Panel->setActive(false);
}

bool StoreNotice::receiveMessage(std::string_view name, const MessageArgument&) {
  if (name != "CloseNotice") return false;
  Close();
  return true;
}

StoreNotice& AddStoreNotice(Scene& scene, ScreenLayout& layout, Rect tall, Rect wide) {
  StoreNotice& notice = AddStoreNotice(scene);
  ui::LabelledButton button = notice.Button();
  // Places both parts now, since the layout sets rectangles only when it is applied.
  button.button->screenFraction = button.label->screenFraction = tall;
  layout.add(button, tall, wide);
  return notice;
}

ui::LabelledButton StoreNotice::Button() const {
  return {Panel != nullptr ? Panel->getComponent<ButtonWidget>() : nullptr, Text};
}

StoreNotice& AddStoreNotice(Scene& scene) {
  auto& notice = scene.createObject("StoreNotice").addComponent<StoreNotice>();
  // These two names must match the object created above and the operation receiveMessage accepts,
  // or a tap closes nothing.
  auto button = ui::Button(scene, "StoreNoticeButton", {}, "", "StoreNotice", "CloseNotice");
  button.button->color = button.button->pressedColor = design::Current().dangerControl;
  button.label->fontSize = 24;
  notice.Panel = &button.button->gameObject();
  notice.Text = button.label;
  // Hides the button's object only: the notice's own object stays active, so update keeps being
  // called.
  notice.Panel->setActive(false);
  return notice;
}
