#pragma once
// Makes a text input multi-line with Return entering a new line, and keeps tabs out of it: Check(), wired
// to the field's change event on the template, removes every tab and puts the field's first text back
// when nothing else is left.

#include <string>

#include "engine/core/Component.h"

namespace Utils {

class ReplaceInputLinefeed : public engine::Component {
public:
    std::string defaultText;
    int _lineMax = 0;

    void Check();
    int LineMax() const { return _lineMax > 1 ? _lineMax - 1 : 0; }

protected:
    void Start() override;
};

}  // namespace Utils
