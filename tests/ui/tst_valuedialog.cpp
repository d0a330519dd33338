// The pattern of the dialogs that edit a value: the value comes back typed and only on OK; Esc
// and the close button change nothing.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/TestMain.h"
#include "ui/ValueDialog.h"

namespace {

// Tests a dialog that edits a value of two fields, a text and a flag. LabelDialog fills its
// widgets in showValue, reads them back in readValue and reports the result through its signal in
// emitChosen, the three overrides of the base class template. The tests set a value, open the
// dialog, change both widgets by object name and end it in one of five ways. They then compare the
// signal's count and argument, and what value() returns, with the label set at the start or the
// edited one.
struct Label
{
    QString text;
    bool shown = false;
    bool operator==(const Label &) const = default;
};

} // namespace

// Stands between two unnamed namespaces because the macro specialises a Qt template and has to be
// used at global scope. It lets the spy's QVariant give a Label back.
Q_DECLARE_METATYPE(Label)

namespace {

class LabelDialog : public ui::ValueDialog<Label>
{
    Q_OBJECT

public:
    explicit LabelDialog(QWidget *parent = nullptr)
        : ValueDialog(parent)
        , m_text(new QLineEdit(this))
        , m_shown(new QCheckBox(QStringLiteral("Shown"), this))
    {
        setObjectName(QStringLiteral("LabelDialog"));
        m_text->setObjectName(QStringLiteral("LabelField"));
        m_shown->setObjectName(QStringLiteral("ShownBox"));
        contentLayout()->addWidget(m_text);
        contentLayout()->addWidget(m_shown);
    }

Q_SIGNALS:
    // Declared here and not in the base, since moc does not take class templates; emitChosen is
    // the way from the base to it.
    void chosen(const Label &value);

protected:
    void showValue(const Label &value) override
    {
        m_text->setText(value.text);
        m_shown->setChecked(value.shown);
    }
    void readValue(Label &value) const override
    {
        value.text = m_text->text();
        value.shown = m_shown->isChecked();
    }
    void emitChosen(const Label &value) override { Q_EMIT chosen(value); }

private:
    QLineEdit *m_text;
    QCheckBox *m_shown;
};

} // namespace

class TestValueDialog : public QObject
{
    Q_OBJECT

private:
    static void edit(LabelDialog &dialog)
    {
        auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("LabelField"));
        // Typing replaces the selection; without it the new text would join the old, as in "Drive
        // CDrive D".
        text->selectAll();
        QTest::keyClicks(text, QStringLiteral("Drive D"));
        dialog.findChild<QCheckBox *>(QStringLiteral("ShownBox"))->setChecked(true);
    }

private Q_SLOTS:
    void opensWindowModalWithTheValue()
    {
        QWidget owner;
        owner.show();
        LabelDialog dialog(&owner);
        dialog.setValue({QStringLiteral("Drive C"), false});
        dialog.open();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("LabelField"))->text(), "Drive C");
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("OKButton")));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("CancelButton")));
    }

    void onlyOkChooses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("chooses");
        QTest::newRow("OK") << "ok" << true;
        QTest::newRow("Enter") << "enter" << true;
        QTest::newRow("Cancel") << "cancel" << false;
        QTest::newRow("Esc") << "escape" << false;
        QTest::newRow("close button") << "close" << false;
    }

    void onlyOkChooses()
    {
        QFETCH(QString, how);
        QFETCH(bool, chooses);
        QWidget owner;
        owner.show();
        // Declared after its parent, so it is destroyed first and the parent does not delete an
        // object on the stack.
        LabelDialog dialog(&owner);
        const Label start {QStringLiteral("Drive C"), false};
        dialog.setValue(start);
        // Listens from before the dialog opens, so an emission too early would count as well.
        QSignalSpy chosen(&dialog, &LabelDialog::chosen);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        edit(dialog);
        if (how == QLatin1String("ok"))
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(&dialog, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("CancelButton")),
                              Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();

        QVERIFY(!dialog.isVisible());
        // Differs from the start in both fields, so a field not read back fails the comparison.
        const Label edited {QStringLiteral("Drive D"), true};
        // A failed comparison leaves the test here, so first() below is not called on an empty
        // list.
        QCOMPARE(chosen.size(), chooses ? 1 : 0);
        if (chooses)
            QVERIFY(chosen.first().first().value<Label>() == edited);
        QVERIFY(dialog.value() == (chooses ? edited : start));
    }
};

MV_TEST_MAIN(TestValueDialog)
#include "tst_valuedialog.moc"
