// The About box `frmAbout`: the program's title, version and a short description with the maker's
// contact lines. Shown modeless from the main menu's "Copyright" item; OK, Enter or Esc close it,
// and the main menu and the calculator screens unload it whenever they become the active window
// (their activate handlers call UnloadAboutBox()).
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace ravelle::shell {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* opener);

    void done(int result) override;

    // True once the box has been the active window since it was shown.
    bool hasBeenActive() const { return hasBeenActive_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();

    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDescription_;
    bool hasBeenActive_ = false;
};

// The description shown in `lblDescription` (lines separated by CR).
std::string AboutDescription();

// Shows the About box modeless, centred on `opener`; an open one is brought to the front.
void ShowAboutBox(QWidget* opener);
// The loaded About box, or none.
frmAbout* LoadedAboutBox();
// Unloads the About box if it is loaded.
void UnloadAboutBox();

} // namespace ravelle::shell
