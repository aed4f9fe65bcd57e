/*
 * Switches the listed text fields together; Awake publishes the instance and hides them, so they
 * stay hidden until EnableTextField.
 */
#include "app/games/nails/TextFieldHandler.h"

engine::Ref<TextFieldHandler> TextFieldHandler::Instance;

void TextFieldHandler::Awake() {
  Instance = this;
  ShowAll(false);
}

void TextFieldHandler::OnDestroy() {
  // A later handler may have taken over the reference, which must then stay.
  if (Instance.Get() == this) Instance = nullptr;
}

void TextFieldHandler::EnableTextField() { ShowAll(true); }
void TextFieldHandler::DisableTextField() { ShowAll(false); }

void TextFieldHandler::ShowAll(bool on) {
  for (auto& field : alltextfield)
    if (field) field->SetActive(on);
}
