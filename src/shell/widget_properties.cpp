// Twips geometry, colour numbers and named fonts on Qt widgets.
#include "shell/widget_properties.h"

#include "common/failure.h"
#include "shell/message_box.h"
#include "shell/twips.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ravelle::shell {

void SetGeometryTwips(QWidget* widget, double left, double top, double width, double height) {
    if (widget->isWindow()) {
        // move() places a window's frame; resize() sizes its inside.
        widget->move(TwipsToPixels(left), TwipsToPixels(top));
        widget->resize(TwipsToPixels(width), TwipsToPixels(height));
        return;
    }
    widget->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                        TwipsToPixels(height));
}

void MoveTwips(QWidget* widget, double left, double top) {
    widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

void KeepOnAvailableScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr) {
        screen = QGuiApplication::screenAt(frame.topLeft());
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) {
        window->move(left, top);
    }
}

int LeftTwips(const QWidget* widget) {
    return PixelsToTwips(widget->x());
}
int TopTwips(const QWidget* widget) {
    return PixelsToTwips(widget->y());
}
int WidthTwips(const QWidget* widget) {
    return PixelsToTwips(widget->width());
}
int HeightTwips(const QWidget* widget) {
    return PixelsToTwips(widget->height());
}

QColor ColorFromVb(std::int32_t colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    if ((bits & 0xFF000000u) == 0) {
        return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                      static_cast<int>((bits >> 16) & 0xFF));
    }
    if ((bits & 0xFFFFFF00u) != 0x80000000u || (bits & 0xFF) > 0x18) {
        throw failure::invalidPropertyValue();
    }
    const QPalette palette = QApplication::palette();
    switch (bits & 0xFF) {
    case 0x05: // window background
        return palette.color(QPalette::Base);
    case 0x08: // window text
        return palette.color(QPalette::Text);
    case 0x0D: // highlight
        return palette.color(QPalette::Highlight);
    case 0x0E: // highlighted text
        return palette.color(QPalette::HighlightedText);
    case 0x0F: // button face
        return palette.color(QPalette::Button);
    case 0x10: // button shadow
        return palette.color(QPalette::Dark);
    case 0x11: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 0x12: // button text
        return palette.color(QPalette::ButtonText);
    case 0x14: // button highlight
        return palette.color(QPalette::Light);
    case 0x17: // tooltip text
        return palette.color(QPalette::ToolTipText);
    case 0x18: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    default: // desktop, title bars, menus, frames: the window colour
        return palette.color(QPalette::Window);
    }
}

std::int32_t VbFromColor(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<std::int32_t>((rgb.blue() << 16) | (rgb.green() << 8) | rgb.red());
}

void SetBackColor(QWidget* widget, std::int32_t colour) {
    const QColor shown = ColorFromVb(colour);
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), shown);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, std::int32_t colour) {
    const QColor shown = ColorFromVb(colour);
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), shown);
    widget->setPalette(palette);
}

std::int32_t BackColor(const QWidget* widget) {
    return VbFromColor(widget->palette().color(widget->backgroundRole()));
}

std::int32_t ForeColor(const QWidget* widget) {
    return VbFromColor(widget->palette().color(widget->foregroundRole()));
}

QFont NamedFont(const QString& name, double pointSize, bool bold, bool italic) {
    QFont font;
    // The named face first, then a metric-compatible free face and a common one, so that texts
    // keep the widths the layouts were made for.
    if (name.contains(QLatin1String("Courier"), Qt::CaseInsensitive)) {
        font.setFamilies({name, "Courier New", "Liberation Mono", "DejaVu Sans Mono"});
        font.setStyleHint(QFont::TypeWriter);
    } else if (name.contains(QLatin1String("Times"), Qt::CaseInsensitive)) {
        font.setFamilies({name, "Liberation Serif", "DejaVu Serif"});
        font.setStyleHint(QFont::Serif);
    } else {
        font.setFamilies({name, "Arial", "Liberation Sans", "DejaVu Sans"});
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

Qt::Alignment QtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DisplayText(const std::string& text) {
    return QString::fromStdString(ShownText(text));
}

} // namespace ravelle::shell
