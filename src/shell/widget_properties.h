// Widget properties as the screens state them: places and sizes in twips, colours as
// &H00BBGGRR& values or system colours &H800000nn&, fonts by name and point size.
#pragma once

#include "shell/control_layout.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace ravelle::shell {

// Places `widget` at (left, top) with the given size, all in twips (15 twips = 1 pixel).
// A window's left and top are the outer corner of its frame and its width and height are those
// of its inside, so two windows given the same values cover each other exactly.
void SetGeometryTwips(QWidget* widget, double left, double top, double width, double height);
void MoveTwips(QWidget* widget, double left, double top);
int LeftTwips(const QWidget* widget);
int TopTwips(const QWidget* widget);
int WidthTwips(const QWidget* widget);
int HeightTwips(const QWidget* widget);

// Moves the window `window` as little as needed to bring its whole frame onto the available area
// (the screen less its panels) of the screen it is on, or of the primary screen when its place is
// on none; a window larger than that area keeps its top-left corner on it.
void KeepOnAvailableScreen(QWidget* window);

// &H00BBGGRR& -> QColor; a system colour &H800000nn& takes the application palette's colour of
// that role (5 window background, 8 window text, 15 button face, 18 button text ...).
// Throws Failure 380 (invalid property value) for any other value.
QColor ColorFromVb(std::int32_t colour);
// QColor -> &H00BBGGRR&.
std::int32_t VbFromColor(const QColor& colour);

// Back colour: fills the widget's own background role (the window, a text box's inside, a
// button's face). Labels keep a transparent background and show their parent's colour.
void SetBackColor(QWidget* widget, std::int32_t colour);
// Text colour of a label, text box or button (its own foreground role only).
void SetForeColor(QWidget* widget, std::int32_t colour);
// The colours a widget shows, as &H00BBGGRR& values.
std::int32_t BackColor(const QWidget* widget);
std::int32_t ForeColor(const QWidget* widget);

// A font by its name and point size ("Times New Roman", 21.75), with a style hint so that a
// machine without the named face substitutes a like one (serif, sans serif, fixed pitch).
QFont NamedFont(const QString& name, double pointSize, bool bold = false, bool italic = false);

// The horizontal alignment a geometry-table row states.
Qt::Alignment QtAlignment(Alignment alignment);

// A program text (UTF-8) as the widgets take it, unchanged.
QString QText(std::string_view text);

// A program text for display: CR LF and lone CR become line breaks.
QString DisplayText(const std::string& text);

} // namespace ravelle::shell
