#include "foundation/ReplaceInputLinefeed.h"

#include <algorithm>

#include "engine/ui/InputField.h"

namespace Utils {

void ReplaceInputLinefeed::Start() {
    auto* field = GetComponent<engine::ui::InputField>();
    if (!field) return;
    field->lineType = engine::ui::LineType::MultiLineNewline;
    defaultText = field->text();
    // Views are built in code, so the check is wired here rather than on a template.
    field->OnValueChanged().Subscribe([this](const std::string&) { Check(); }).AddTo(this);
}

void ReplaceInputLinefeed::Check() {
    auto* field = GetComponent<engine::ui::InputField>();
    if (!field || field->text().empty()) return;
    std::string text = field->text();
    std::erase(text, '\t');
    if (text.empty()) text = defaultText;
    if (text != field->text()) field->SetText(std::move(text));
}

}  // namespace Utils
