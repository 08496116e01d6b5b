// Building a calculator screen's widgets from its geometry table (control_layout.h): each row
// becomes its widget with object name, place, caption, tooltip, font, colours and visibility,
// frames hold the rows that name them, and the controls reached by Tab follow the table's order.
#pragma once

#include "shell/control_layout.h"
#include "shell/entry_box.h"
#include "shell/widget_properties.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace ravelle::shell {

// What a screen's rows take when they state nothing of their own.
struct FormStyle {
    std::string_view fontName; // the screen's font
    double fontSize;
    bool bold;
    // The filter of the entry boxes' typed keys (their rows give the action code).
    EntryBox::KeyFilter keyFilter;
    // Captions of buttons, options and frames that the face at hand makes wider than their
    // control are set a little smaller until they fit (down to 6 points); else button captions
    // wrap onto more lines.
    bool fitCaptions = false;
};

// The widgets built, by object name.
class BuiltControls {
public:
    // The widget named `name` as a T, or nullptr when there is none of that kind.
    template <typename T> T* as(std::string_view name) const {
        return qobject_cast<T*>(widget(name));
    }
    // An indexed control array: "Label1" fills controls[k] with Label1(k).
    template <typename T, std::size_t N>
    void fill(std::string_view arrayName, std::array<T*, N>& controls) const {
        for (std::size_t k = 0; k < N; ++k) {
            controls[k] = as<T>(std::string(arrayName) + "(" + std::to_string(k) + ")");
        }
    }

    QWidget* widget(std::string_view name) const;
    void add(std::string_view name, QWidget* widget);

private:
    std::map<std::string, QWidget*, std::less<>> widgets_;
};

// Creates every row of `rows` on `surface` (or in the frame it names, which must come first).
// Lists are left empty and picture buttons without a picture, for the screen to fill.
BuiltControls BuildControls(std::span<const ControlLayout> rows, QWidget* surface,
                            const FormStyle& style);

} // namespace ravelle::shell
