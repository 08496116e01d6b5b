// The calculator screens' entry box: typed characters through the key filter, and Alt with a
// key, which types nothing.
#include "shell/entry_box.h"

#include <QtTest>

using ravelle::shell::EntryBox;

class EntryBoxTest : public QObject {
    Q_OBJECT

private slots:
    void altWithAKeyTypesNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typedAlone");
        QTest::newRow("letter the filter swallows") << int(Qt::Key_Q) << "";
        QTest::newRow("digit the filter lets through") << int(Qt::Key_7) << "7";
    }
    void altWithAKeyTypesNothing() {
        QFETCH(int, key);
        QFETCH(QString, typedAlone);
        // An amount box whose filter lets digits through and swallows everything else.
        EntryBox box(3, 13, [](int& KeyAscii, int) {
            if (KeyAscii < '0' || KeyAscii > '9') {
                KeyAscii = 0;
            }
            return false;
        });
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));

        QTest::keyClick(box.windowHandle(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(box.text(), QString());
        QTest::keyClick(box.windowHandle(), Qt::Key(key));
        QCOMPARE(box.text(), typedAlone);
    }
};

QTEST_MAIN(EntryBoxTest)
#include "entry_box_test.moc"
