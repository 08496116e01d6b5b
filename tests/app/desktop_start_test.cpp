// The programs started as a user starts them. The desktop program without a display says so in one
// line; --help and --version need none; offscreen it starts, takes its lock in a private runtime
// folder without Qt's warning about XDG_RUNTIME_DIR, and SIGTERM ends it through its exit
// sequence, portable in a copied folder or installed in a tree moved anywhere. ravelle-cli prints
// without that warning too.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QStringList kDataFiles{"quenres.res", "QuenChk.res", "Quenems.res", "corvathlogo.bmp"};

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString out;
    QString err;
};

// An environment with nothing of the test's own display or session: PATH and what is given.
QProcessEnvironment CleanEnvironment(const QMap<QString, QString>& values) {
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("LANG", "C.UTF-8");
    for (auto it = values.begin(); it != values.end(); ++it) {
        environment.insert(it.key(), it.value());
    }
    return environment;
}

Run RunToEnd(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.exitStatus = process.exitStatus();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

bool CopyFile(const QString& from, const QString& to) {
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::permissions(from) | QFileDevice::WriteOwner);
}

QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class DesktopStartTest : public QObject {
    Q_OBJECT

private slots:
    void withoutADisplayOneLineAndStatus1_data();
    void withoutADisplayOneLineAndStatus1();
    void helpAndVersionNeedNoDisplay();
    void offscreenStartAndTerminationSignal_data();
    void offscreenStartAndTerminationSignal();
    void commandLinePrintingWarnsNothingWithoutARuntimeFolder();
};

void DesktopStartTest::withoutADisplayOneLineAndStatus1_data() {
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");
    QTest::newRow("no DISPLAY") << QString() << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("a display no server answers") << ":4711"
                                                 << "cannot open the display \":4711\"";
}

void DesktopStartTest::withoutADisplayOneLineAndStatus1() {
    QFETCH(QString, display);
    QFETCH(QString, line);
    QTemporaryDir home;
    QMap<QString, QString> values{{"HOME", home.path()}, {"TMPDIR", home.path()}};
    if (!display.isEmpty()) {
        values.insert("DISPLAY", display);
    }
    const Run run = RunToEnd(RAVELLE_PATH, {}, CleanEnvironment(values));
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, "ravelle: no display: " + line + "; for the command line use ravelle-cli\n");
    QCOMPARE(run.out, QString());
}

void DesktopStartTest::helpAndVersionNeedNoDisplay() {
    QTemporaryDir home;
    const QProcessEnvironment environment = CleanEnvironment({{"HOME", home.path()}});
    const Run version = RunToEnd(RAVELLE_PATH, {"--version"}, environment);
    QCOMPARE(version.exitCode, 0);
    // The version the program shows is the package's.
    QCOMPARE(version.out, QString("ravelle " RAVELLE_PROJECT_VERSION "\n"));
    const Run help = RunToEnd(RAVELLE_PATH, {"--help"}, environment);
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: ravelle [--help | --version] [Qt options]\n"),
             qPrintable(help.out));
    QCOMPARE(help.err, QString());
}

void DesktopStartTest::offscreenStartAndTerminationSignal_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("portable: a copied folder") << false;
    QTest::newRow("installed: a tree unpacked anywhere") << true;
}

void DesktopStartTest::offscreenStartAndTerminationSignal() {
    QFETCH(bool, installed);
    QTemporaryDir root;
    const QDir top(root.path());
    const QString bin = top.filePath(installed ? "usr/bin" : "Ravelle");
    const QString shared = installed ? top.filePath("usr/share/ravelle") : bin;
    QVERIFY(top.mkpath(bin) && top.mkpath(shared) && top.mkpath("home") && top.mkpath("tmp"));
    QVERIFY(CopyFile(RAVELLE_PATH, bin + "/ravelle"));
    const QString built = QFileInfo(RAVELLE_PATH).absolutePath();
    for (const QString& name : kDataFiles) {
        QVERIFY(CopyFile(built + "/" + name, shared + "/" + name));
    }
    const QString home = top.filePath("home");
    const QString lock = top.filePath("tmp/ravelle-runtime-%1/ravelle.lock").arg(::getuid());

    QProcess process;
    process.setProcessEnvironment(CleanEnvironment(
        {{"HOME", home}, {"TMPDIR", top.filePath("tmp")}, {"QT_QPA_PLATFORM", "offscreen"}}));
    process.start(bin + "/ravelle", {});
    QVERIFY(process.waitForStarted());
    // The lock is taken once the settings are read; then the menu is ready at once.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock) || process.state() == QProcess::NotRunning, 60000);
    QVERIFY2(process.state() == QProcess::Running,
             qPrintable("ended early: " + QString::fromUtf8(process.readAllStandardError())));
    process.terminate(); // SIGTERM
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY2(!err.contains("XDG_RUNTIME_DIR"), qPrintable(err));
    QVERIFY(!QFile::exists(lock));

    const QString userFolder = installed ? home + "/.config/ravelle" : bin;
    // The exit sequence saved the settings where this copy keeps them.
    QCOMPARE(Contents(userFolder + "/quenres.res").count("\r\n"), 30);
    QCOMPARE(Contents(userFolder + "/QuenChk.res"), QByteArray("Ravelle - 99\r\n"));
    if (installed) {
        QCOMPARE(QDir(bin).entryList(QDir::Files), QStringList{"ravelle"});
        for (const QString& name : kDataFiles) {
            QCOMPARE(Contents(shared + "/" + name), Contents(built + "/" + name));
        }
    } else {
        QVERIFY(!QDir(home + "/.config/ravelle").exists());
    }
}

void DesktopStartTest::commandLinePrintingWarnsNothingWithoutARuntimeFolder() {
    QTemporaryDir root;
    const QProcessEnvironment environment =
        CleanEnvironment({{"HOME", root.path()}, {"TMPDIR", root.path()}});
    const QString pdf = root.filePath("til.pdf");
    const Run run = RunToEnd(RAVELLE_CLI_PATH,
                             {"print", "til", "--amount-financed", "1000", "--payments", "12",
                              "--payment", "90", "--pdf", pdf},
                             environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, "TIL calculations report printed to " + pdf + "\n");
}

QTEST_GUILESS_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
