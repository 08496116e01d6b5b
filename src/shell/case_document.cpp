// A calculator screen's case as a document.
#include "shell/case_document.h"

#include "shell/file_dialog.h"
#include "shell/message_box.h"
#include "shell/recent_cases.h"
#include "shell/screen_menus.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>

namespace ravelle::shell {
namespace {

QString nameOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.filename().string());
}

} // namespace

CaseDocument::CaseDocument(QMainWindow& window, QString caption, RecentCases& recent,
                           CaseDocumentHooks hooks)
    : QObject(&window), window_(window), caption_(std::move(caption)), recent_(recent),
      hooks_(std::move(hooks)) {
    savedSnapshot_ = hooks_.snapshot();
}

void CaseDocument::addFileItems(QMenu* file, QAction* before) {
    fileMenu_ = file;
    const auto item = [&](const QString& text, const QString& name, const QKeySequence& keys) {
        QAction* action = AddMenuItem(file, text, name, keys);
        file->removeAction(action);
        file->insertAction(before, action);
        return action;
    };
    open_ = item(QStringLiteral("Open Case..."), QStringLiteral("MenuOpenCase"),
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    save_ = item(QStringLiteral("Save Case"), QStringLiteral("MenuSaveCase"),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_ = item(QStringLiteral("Save Case As..."), QStringLiteral("MenuSaveCaseAs"), {});
    recentEnd_ = file->insertSeparator(before);
    recentEnd_->setObjectName(QStringLiteral("MenuRecentCasesEnd"));

    connect(open_, &QAction::triggered, this, [this] { Open(); });
    connect(save_, &QAction::triggered, this, [this] { Save(); });
    connect(saveAs_, &QAction::triggered, this, [this] { SaveAs(); });
    // The list is shared with the other screen: it is read afresh each time the menu opens.
    connect(file, &QMenu::aboutToShow, this, [this] { fillRecentItems(); });
    fillRecentItems();
}

void CaseDocument::fillRecentItems() {
    if (fileMenu_ == nullptr) {
        return;
    }
    for (QAction* item : recentItems_) {
        fileMenu_->removeAction(item);
        item->deleteLater();
    }
    recentItems_.clear();
    const std::vector<std::filesystem::path> files = recent_.files();
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::filesystem::path file = files[index];
        QString path = QString::fromStdString(file.string());
        auto* item = new QAction(QStringLiteral("&%1 %2").arg(index + 1).arg(
                                     path.replace(QLatin1Char('&'), QStringLiteral("&&"))),
                                 fileMenu_);
        item->setObjectName(QStringLiteral("MenuRecentCase(%1)").arg(index));
        connect(item, &QAction::triggered, this, [this, file] { OpenFile(file); });
        fileMenu_->insertAction(recentEnd_, item);
        recentItems_.push_back(item);
    }
}

bool CaseDocument::modified() const {
    return hooks_.snapshot() != savedSnapshot_;
}

QString CaseDocument::title() const {
    const bool changed = modified();
    if (!file_ && !changed) {
        return caption_;
    }
    const QString name = file_ ? nameOf(*file_) : QStringLiteral("Untitled");
    return name + (changed ? QStringLiteral("*") : QString()) + QStringLiteral(" - ") + caption_;
}

void CaseDocument::refreshTitle() {
    const QString shown = title();
    if (window_.windowTitle() != shown) {
        window_.setWindowTitle(shown);
    }
}

std::filesystem::path CaseDocument::dialogFolder() const {
    if (file_) {
        return file_->parent_path();
    }
    const std::vector<std::filesystem::path> files = recent_.files();
    if (!files.empty()) {
        return files.front().parent_path();
    }
    return QDir::homePath().toStdString();
}

bool CaseDocument::saveTo(const std::filesystem::path& file) {
    if (!hooks_.save(file)) {
        return false;
    }
    file_ = file;
    savedSnapshot_ = hooks_.snapshot();
    // A list that cannot be written only loses its convenience; the case is saved.
    recent_.add(file);
    refreshTitle();
    return true;
}

bool CaseDocument::Save() {
    return file_ ? saveTo(*file_) : SaveAs();
}

bool CaseDocument::SaveAs() {
    const std::filesystem::path folder = dialogFolder();
    const std::optional<std::filesystem::path> chosen = ChooseFile({
        .purpose = FileDialogRequest::Purpose::Save,
        .title = "Save Case As",
        .suggestion = file_ ? *file_ : folder,
        .filter = kCaseFileFilter,
        .defaultSuffix = kCaseFileSuffix,
    });
    return chosen && saveTo(*chosen);
}

void CaseDocument::Open() {
    const std::optional<std::filesystem::path> chosen = ChooseFile({
        .purpose = FileDialogRequest::Purpose::Open,
        .title = "Open Case",
        .suggestion = dialogFolder(),
        .filter = kCaseFileFilter,
        .defaultSuffix = kCaseFileSuffix,
    });
    if (chosen) {
        OpenFile(*chosen);
    }
}

void CaseDocument::OpenFile(const std::filesystem::path& file) {
    switch (hooks_.open(file)) {
    case CaseOpening::Opened:
        file_ = file;
        savedSnapshot_ = hooks_.snapshot();
        recent_.add(file);
        break;
    case CaseOpening::HandedOn:
        break;
    case CaseOpening::NotOpened: {
        // A recent case that has gone leaves the list.
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            recent_.remove(file);
        }
        break;
    }
    }
    refreshTitle();
}

void CaseDocument::StartNewCase() {
    file_.reset();
    savedSnapshot_ = hooks_.snapshot();
    refreshTitle();
}

bool CaseDocument::settleUnsavedChanges() {
    if (!modified()) {
        return true;
    }
    const std::string name = file_ ? "\"" + file_->filename().string() + "\"" : "this new case";
    const int answer =
        ShowMessageBox("The entries of " + name +
                           " have changes that are not "
                           "saved.\r\n\r\nSave the case before going on?",
                       style::kSaveDiscardCancel + style::kExclamation, "Unsaved Changes");
    if (answer == result::kSave) {
        return Save();
    }
    return answer == result::kDiscard;
}

} // namespace ravelle::shell
