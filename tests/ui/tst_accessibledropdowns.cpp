// A drop-down as a screen reader on Linux meets it: named by its current value, labelled by its
// caption, even one in another container, its list opened by the reader's action and its rows read,
// and an editable one typed into through its field. Its interface is one Qt keeps and drops with
// it.

#include <algorithm>
#include <memory>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/TestMain.h"
#include "core/GameSlot.h"
#include "emulator/ConfFixtures.h"
#include "settings/cpu/AdvancedCyclesDialog.h"
#include "settings/cpu/CpuTexts.h"
#include "startup/FixesTexts.h"
#include "startup/FullScreenOfferDialog.h"
#include "ui/AccessibleNames.h"

namespace {

// What a reader says a drop-down sets: the labels it is labelled by, else its description.
QString captionHeard(QAccessibleInterface *face)
{
    QStringList captions;
    for (const auto &label : face->relations(QAccessible::Label))
        captions << label.first->text(QAccessible::Name).simplified();
    if (captions.isEmpty())
        captions << face->text(QAccessible::Description).simplified();
    return captions.join(QStringLiteral(" | "));
}

} // namespace

class TestAccessibleDropDowns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does.
        ui::nameControlsByTheirCaptions();
    }

    void readAsAScreenReaderReadsIt_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("a list to choose from") << false;
        QTest::newRow("editable") << true;
    }

    void readAsAScreenReaderReadsIt()
    {
        QFETCH(bool, editable);
        QWidget window;
        auto *layout = new QGridLayout(&window);
        // The caption beside the box the drop-down stands in: no relation Qt gives ties them.
        auto *caption = new QLabel(QStringLiteral("&Sound card:"), &window);
        auto *box = new QGroupBox(QStringLiteral("Sound"), &window);
        auto *inBox = new QVBoxLayout(box);
        QPointer<QComboBox> combo = new QComboBox(box);
        combo->addItems({QStringLiteral("Sound Blaster 16"), QStringLiteral("Gravis")});
        combo->setEditable(editable);
        inBox->addWidget(combo);
        caption->setBuddy(combo);
        layout->addWidget(caption, 0, 0);
        layout->addWidget(box, 0, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(face);
        QCOMPARE(QAccessible::queryAccessibleInterface(combo), face);
        const QAccessible::Id id = QAccessible::uniqueId(face);
        QCOMPARE(QAccessible::accessibleInterface(id), face);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Sound Blaster 16"));
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Sound Blaster 16"));
        combo->setCurrentIndex(1);
        QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Gravis"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Gravis"));
        // Labelled by its caption (and, as Qt adds, by the box it stands in).
        const auto labels = face->relations(QAccessible::Label);
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [caption](const auto &label) {
            return label.first->object() == caption;
        }));
        QCOMPARE(face->state().editable, editable);

        // The field of an editable one is where the focus and the typing go.
        QCOMPARE(face->childCount(), editable ? 2 : 1);
        if (editable) {
            QAccessibleInterface *field = face->child(1);
            QVERIFY(field);
            QCOMPARE(field->object(), combo->lineEdit());
            QCOMPARE(face->indexOfChild(field), 1);
            QCOMPARE(field->parent(), face);
            QVERIFY(face->focusChild());
            QCOMPARE(face->focusChild()->object(), combo->lineEdit());
            combo->lineEdit()->setText(QStringLiteral("AWE32"));
            QCOMPARE(face->text(QAccessible::Value), QStringLiteral("AWE32"));
        } else {
            QVERIFY(!face->focusChild());
        }

        // The list it opens, reached from it and leading back to it.
        QAccessibleInterface *list = face->child(0);
        QVERIFY(list);
        QCOMPARE(list->object(), combo->view());
        QCOMPARE(face->indexOfChild(list), 0);
        QCOMPARE(list->parent(), face);
        QAccessibleActionInterface *actions = face->actionInterface();
        QVERIFY(actions);
        const QString open = QAccessibleActionInterface::showMenuAction();
        QVERIFY(actions->actionNames().contains(open));
        QVERIFY(!face->state().expanded);
        actions->doAction(open);
        QTRY_VERIFY(combo->view()->isVisible());
        QVERIFY(face->state().expanded);
        QStringList rows;
        for (int i = 0; i < list->childCount(); ++i)
            rows << list->child(i)->text(QAccessible::Name);
        QVERIFY2(rows.contains(QStringLiteral("Gravis")), qPrintable(rows.join(u',')));
        actions->doAction(open);
        QTRY_VERIFY(!combo->view()->isVisible());
        QVERIFY(!face->state().expanded);

        // A row's Toggle, as a switch gives it, chooses it as a click does and closes the list.
        actions->doAction(open);
        QTRY_VERIFY(combo->view()->isVisible());
        QSignalSpy activated(combo.data(), &QComboBox::activated);
        QAccessibleInterface *first
            = list->tableInterface() ? list->tableInterface()->cellAt(0, 0) : list->child(0);
        QVERIFY(first && first->actionInterface());
        first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(activated.size(), 1);
        QTRY_VERIFY(!combo->view()->isVisible());

        // Gone with the drop-down.
        delete combo;
        QVERIFY(!QAccessible::accessibleInterface(id));
    }

    // A drop-down of the program's own windows that no caption stands beside is read by words
    // that say what it sets, not by a setting's token ("Cycles=max") or a fragment ("Next time").
    void saysWhatItSets_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dropDown");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("full-screen offer") << "AskFullScreenWndw"
                                           << "PopupMenu1" << startup::Fix_Lion_Remembertext1()
                                           << startup::FullScreenOfferChoiceText() << false;
        // Too narrow for its sentence (a small screen, a large text), its tip shows the sentence
        // whole: a reader heard the sentence twice, as the value and as what the box is for.
        QTest::newRow("full-screen offer, shortened")
            << "AskFullScreenWndw"
            << "PopupMenu1" << startup::Fix_Lion_Remembertext1()
            << startup::FullScreenOfferChoiceText() << true;
        QTest::newRow("protected-mode percentage at cycles=max")
            << "AdvancedCpuWndw"
            << "PopupMenu10"
            << "100%" << settings::ProtectedModeDefaultText() << false;
    }

    void saysWhatItSets()
    {
        QFETCH(QString, window);
        QFETCH(QString, dropDown);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QFETCH(bool, narrow);
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("AskFullScreenWndw")) {
            shown = std::make_unique<startup::FullScreenOfferDialog>();
        } else {
            GameSlot game;
            game.CpuCyclType = QStringLiteral("max");
            shown = std::make_unique<settings::AdvancedCyclesDialog>(game, conftest::dosbox074());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        auto *combo = shown->findChild<QComboBox *>(dropDown);
        QVERIFY(combo);
        if (narrow) {
            combo->setMinimumWidth(0);
            combo->setMaximumWidth(combo->sizeHint().width() / 2);
            QTRY_VERIFY(!combo->toolTip().isEmpty());
        }
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(combo);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), value);
        QCOMPARE(captionHeard(face), caption.simplified());
    }
};

MV_TEST_MAIN(TestAccessibleDropDowns)
#include "tst_accessibledropdowns.moc"
