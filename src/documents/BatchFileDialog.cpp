#include "documents/BatchFileDialog.h"

#include <QActionGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/TextCleanup.h"
#include "mounting/MountTexts.h"
#include "settings/autoexec/AutoexecTexts.h"
#include "ui/Pictures.h"
#include "ui/TileKeys.h"

namespace documents {

BatchFileDialog::BatchFileDialog(const QString &name, bool addOffered, bool dropped,
                                 QWidget *parent)
    : ui::ValueDialog<int>(parent)
    , m_name(core::toSingleLine(name))
    , m_dropped(dropped)
    , m_message(new QLabel(this))
    , m_toolbar(new QToolBar(this))
    , m_read(new QAction(this))
    , m_execute(new QAction(this))
    , m_add(new QAction(this))
{
    setObjectName(QStringLiteral("AttemptToOpenBatfileWndw"));
    buttons()->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("AttemptBtn1"));
    buttons()->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("AttemptBtn0"));
    m_toolbar->setObjectName(QStringLiteral("AttemptToolbar1"));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setMovable(false);
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const std::array<std::pair<QAction *, const char *>, 3> actions {
        {{m_read, "ToolItemRead"}, {m_execute, "ToolItemExec"}, {m_add, "ToolItemAdd"}}};
    const std::array<const char *, 3> icons {"t_edit", "db32", "PCExe8_32"};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i].first;
        action->setObjectName(QLatin1String(actions[i].second));
        action->setCheckable(true);
        action->setIcon(ui::pictureIcon(QLatin1String(icons[i])));
        group->addAction(action);
        m_toolbar->addAction(action);
        m_toolbar->widgetForAction(action)->setObjectName(QLatin1String(actions[i].second));
    }
    ui::reachToolbarByKeyboard(m_toolbar);
    m_add->setEnabled(addOffered);
    m_message->setObjectName(QStringLiteral("StaticText1"));
    // The batch file's name may look like markup; it shows as written.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    contentLayout()->addWidget(m_toolbar);
    contentLayout()->addWidget(m_message, 1);
    retranslate();
    setValue(1);
}

void BatchFileDialog::retranslate()
{
    setWindowTitle(settings::OpenBatFileTitleText());
    m_message->setText(core::replacePlaceholder(m_dropped ? mounting::AttemptToOpenBatFileText()
                                                          : mounting::AttemptToOpenedBatFileText(),
                                                u"#OpenBatName", core::shownName(m_name)));
    // The message reads in lines of some fifty characters; a word longer than that (a long file
    // name) widens the column rather than running past its edge.
    m_message->setMinimumWidth(0);
    m_message->setMinimumWidth(qMax(m_message->fontMetrics().averageCharWidth() * 50,
                                    m_message->minimumSizeHint().width()));
    m_read->setText(mounting::ReadText());
    m_execute->setText(mounting::ExecuteText());
    const QString addGame = core::AddGameShortText();
    m_add->setText(addGame.size() > 10 ? core::AdditemText() : addGame);
}

void BatchFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ui::ValueDialog<int>::changeEvent(event);
}

void BatchFileDialog::showValue(const int &value)
{
    m_read->setChecked(value == 1);
    m_execute->setChecked(value == 2);
    m_add->setChecked(value == 3 && m_add->isEnabled());
}

void BatchFileDialog::readValue(int &value) const
{
    if (m_execute->isChecked())
        value = 2;
    else if (m_add->isChecked() && m_add->isEnabled())
        value = 3;
    else
        value = 1;
}

} // namespace documents
