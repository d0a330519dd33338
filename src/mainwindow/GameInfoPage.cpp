#include "mainwindow/GameInfoPage.h"

#include <algorithm>
#include <utility>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "core/App.h"
#include "core/AppEvents.h"
#include "core/MorvalinthTexts.h"
#include "core/TextCleanup.h"
#include "gamefiles/GameInfoTexts.h"
#include "ui/CleanedLine.h"
#include "ui/ControlFit.h"
#include "ui/KeyboardTexts.h"
#include "ui/ListToolTips.h"
#include "ui/MeasuredLabel.h"
#include "ui/ToolTipText.h"

namespace mainwindow {

namespace {
enum Field { Title = 0, Publisher = 1, Developer = 2, Year = 3, Genre = 4 };

// The most of a name its field asks room for, in characters of its font.
constexpr int kWholeNameCharacters = 48;
// A value of up to this many characters (a genre, a year) shows whole however narrow the window
// is; of a longer one, as many of its first characters.
constexpr int kWholeValueCharacters = 12;

// A field that holds a name (a title, a publisher) asks for the room to show it whole, as far as
// it reads as a name: the window opens wide enough for it where the screen allows.
class NameField : public QLineEdit
{
public:
    explicit NameField(QWidget *parent)
        : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textChanged, this, [this] {
            keepShortValueWhole();
            updateGeometry();
        });
    }

    QSize sizeHint() const override
    {
        QSize hint = QLineEdit::sizeHint();
        const QFontMetrics metrics(font());
        const int text = qMin(metrics.horizontalAdvance(this->text()),
                              kWholeNameCharacters * metrics.averageCharWidth());
        // The line edit keeps 2 px on each side of its text, inside its margins and frame.
        const QMargins margins = textMargins() + contentsMargins();
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, hint.width(), hint.height());
        const int frame = hint.width()
            - style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
        hint.setWidth(qMax(hint.width(), text + 4 + margins.left() + margins.right() + frame));
        return hint;
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            keepShortValueWhole();
    }

private:
    // The pages beside the lists give way at a large text size of the lists, down to what the
    // field needs to show its value whole or a long one's start.
    void keepShortValueWhole()
    {
        setMinimumWidth(ui::fieldWidthFor(this, text().left(kWholeValueCharacters)));
    }
};
} // namespace

GameInfoPage::GameInfoPage(QWidget *parent)
    : ui::GamePage(parent)
{
    setObjectName(QStringLiteral("GameInfoPage"));
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        m_labels[i] = new ui::MeasuredLabel(this);
        m_labels[i]->setObjectName(QStringLiteral("GameInfoLabel%1").arg(i));
        m_fields[i] = new NameField(this);
        m_fields[i]->setObjectName(QStringLiteral("GameInfoField%1").arg(i));
        m_labels[i]->setBuddy(m_fields[i]);
    }
    m_fields[Title]->setReadOnly(true);
    m_fields[Genre]->setReadOnly(true);
    m_favourite = new QCheckBox(this);
    m_favourite->setObjectName(QStringLiteral("GameInfoCb"));
    m_description = new QListWidget(this);
    m_description->setObjectName(QStringLiteral("GameDescrListbox"));
    m_description->setAccessibleName(ui::DescriptionText());
    // The description's lines wrap at the area's width as a paragraph's: read whole, never
    // scrolled sideways, and not indented as a list's rows.
    ui::keepCutRowToolTips(m_description, ui::RowWrap::AsText);
    // The description takes the height left under the fields, a few lines at the least, so that
    // the page fits the window's reset size; longer descriptions scroll in the list.
    m_description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_description->setMinimumHeight(4 * m_description->fontMetrics().lineSpacing()
                                    + 2 * m_description->frameWidth());
    // At a larger text size of the lists, its first rows still show.
    ui::keepRowsInSight(m_description);
    for (int i = 1; i < 4; ++i) {
        m_editButtons[i] = new QPushButton(this);
        m_editButtons[i]->setObjectName(QStringLiteral("GmsinfoBtn%1").arg(i));
        m_editButtons[i]->setEnabled(false);
        // Pages: the genre button opens the genre list, the description button the lines, the
        // title button the title.
        const int page = i == 1 ? 0 : (i == 2 ? 1 : 2);
        connect(m_editButtons[i], &QPushButton::clicked, this, [this, page] {
            if (m_opener && shownSlot() >= 0)
                m_opener(shownSlot(), page);
        });
    }

    m_grid = grid;
    grid->addWidget(m_labels[Title], 0, 0);
    grid->addWidget(m_fields[Title], 0, 1);
    grid->addWidget(m_favourite, 2, 1, 1, 2);
    grid->addWidget(m_labels[Genre], 3, 0);
    grid->addWidget(m_fields[Genre], 3, 1);
    for (int i = Publisher; i <= Year; ++i) {
        grid->addWidget(m_labels[i], 4 + i, 0);
        grid->addWidget(m_fields[i], 4 + i, 1, 1, 2);
    }
    grid->addWidget(m_description, 8, 0, 1, 3);
    grid->addWidget(m_editButtons[2], 9, 0, 1, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);
    placeEditButtons(false);

    binder().bind(m_favourite, &GameSlot::isfavorite);
    // The fields store what the user types, cleaned to one line and shown cleaned; text that the
    // program puts into them stores nothing (textEdited is the user's only).
    for (int i = Publisher; i <= Year; ++i)
        connect(m_fields[i], &QLineEdit::textEdited, this, [this, i] { storeTyped(i); });
    // The game info dialog's OK (title, genre, description) shows here at once.
    followChangesOfShownGame([this] {
        if (m_gameShown)
            fillFrom(slotAt(shownSlot()), false);
    });
    retranslate();
}

void GameInfoPage::placeEditButtons(bool under)
{
    m_editButtonsUnder = under;
    // Beside its field, or in the empty row under it at the field's start.
    const std::pair<QPushButton *, int> rows[] = {{m_editButtons[3], 0}, {m_editButtons[1], 3}};
    for (const auto &[button, row] : rows) {
        m_grid->removeWidget(button);
        if (under)
            m_grid->addWidget(button, row + 1, 1, Qt::AlignLeft);
        else
            m_grid->addWidget(button, row, 2);
    }
    // The description's button at the start of the page too, where the page is cut at its end.
    m_grid->setAlignment(m_editButtons[2], under ? Qt::AlignLeft : Qt::AlignRight);
}

int GameInfoPage::widthWithButtonsBeside() const
{
    // Whichever way the buttons stand: the page's width must not follow from where they stand,
    // or they would go back and forth between the two.
    const auto least = [](const QWidget *widget) {
        return widget->minimumSizeHint().expandedTo(widget->minimumSize()).width();
    };
    const QMargins margins = m_grid->contentsMargins();
    const int spacing = m_grid->horizontalSpacing();
    int labels = 0;
    for (const QLabel *label : m_labels)
        labels = std::max(labels, label->sizeHint().width());
    int fields = 0;
    for (const int i : {Title, Genre})
        fields = std::max(fields, least(m_fields[i]));
    int buttons = 0;
    for (const int i : {1, 3})
        buttons = std::max(buttons, m_editButtons[i]->sizeHint().width());
    // The description and the favourite's row may make the page wider still: the buttons then
    // stand at its far end.
    const int rows = std::max({labels + fields + buttons + 2 * spacing,
                               labels + spacing + least(m_favourite), least(m_description)});
    return margins.left() + rows + margins.right();
}

void GameInfoPage::fitEditButtonsToShownWidth()
{
    // The page scrolls sideways where its area is narrower than the page needs (beside the lists
    // at a large text size on a small screen): the buttons beside the title and the genre would
    // lie in the scrolled part, out of sight. There they go under their fields.
    const QWidget *viewport = parentWidget();
    const auto *area
        = viewport ? qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    // A page out of sight keeps them beside: the window's size counts its height too.
    const bool under = isVisible() && area && area->viewport() == viewport
        && viewport->width() < widthWithButtonsBeside();
    if (under != m_editButtonsUnder)
        placeEditButtons(under);
}

bool GameInfoPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitEditButtonsToShownWidth();
    return GamePage::eventFilter(watched, event);
}

void GameInfoPage::changeEvent(QEvent *event)
{
    GamePage::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange)
        fitEditButtonsToShownWidth();
}

bool GameInfoPage::event(QEvent *event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool handled = GamePage::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    // Also when a part of it asks for another size: the description at another text size.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show
        || event->type() == QEvent::Hide || event->type() == QEvent::LayoutRequest)
        fitEditButtonsToShownWidth();
    return handled;
}

void GameInfoPage::storeTyped(int field)
{
    const qint64 slot = shownSlot();
    if (!hasSlot(slot) || App.DasProgrammStartet || !m_editable)
        return;
    const QString clean = ui::keepOnOneLine(m_fields[field]);
    SlotText GameSlot::*member = field == Publisher ? &GameSlot::GamePublisher
        : field == Developer                        ? &GameSlot::GameDeveloper
                                                    : &GameSlot::GameYear;
    if (slotAt(slot).*member == clean)
        return;
    editSlot(slot, [member, &clean](GameSlot &g) { g.*member = clean; });
}

void GameInfoPage::showSlot(qint64 slot, const EmulatorFacts &facts)
{
    // The game shown again (the list chose its row once more) is no other game: a field the user
    // is in keeps its cursor, and a reader is told of no text that went and came back.
    const bool anotherGame = !m_gameShown || slot != shownSlot();
    GamePage::showSlot(slot, facts);
    if (!hasSlot(slot)) {
        showNoGame();
        return;
    }
    fillFrom(slotAt(slot), anotherGame);
    m_gameShown = true;
    m_favourite->setEnabled(true);
}

void GameInfoPage::fillFrom(const GameSlot &game, bool anotherGame)
{
    const QString texts[5] = {core::toSingleLine(game.GameTitle.toString()),
                              core::toSingleLine(game.GamePublisher.toString()),
                              core::toSingleLine(game.GameDeveloper.toString()),
                              core::toSingleLine(game.GameYear.toString()),
                              // A genre number outside the known ones names no genre.
                              gamefiles::genreName(game.GameGenre)};
    for (int i = 0; i < 5; ++i) {
        QLineEdit *field = m_fields[i];
        // A field the user is typing in already holds what it stored: it keeps its cursor.
        if (!anotherGame && field->text() == texts[i])
            continue;
        field->setText(texts[i]);
        field->setCursorPosition(0);
        ui::setToolTipAsWritten(
            field,
            field->fontMetrics().horizontalAdvance(field->text()) > field->width() ? field->text()
                                                                                   : QString());
    }
    QStringList lines;
    for (const SlotText &line : game.GameDescription) {
        if (!line.isEmpty())
            lines << core::toSingleLine(line.toString());
    }
    QStringList shownLines;
    for (int row = 0; row < m_description->count(); ++row)
        shownLines << m_description->item(row)->text();
    if (!anotherGame && shownLines == lines)
        return;
    m_description->clear();
    for (const QString &line : lines)
        new QListWidgetItem(line, m_description);
    ui::updateCutRowToolTips(m_description);
}

void GameInfoPage::showNoGame()
{
    GamePage::showNoGame();
    m_gameShown = false;
    for (QLineEdit *field : m_fields)
        field->clear();
    m_description->clear();
    const QSignalBlocker quiet(m_favourite);
    m_favourite->setChecked(false);
    m_favourite->setEnabled(false);
}

void GameInfoPage::setEditable(bool editable)
{
    m_editable = editable;
    for (int i = Publisher; i <= Year; ++i)
        m_fields[i]->setReadOnly(!editable);
    for (int i = 1; i < 4; ++i)
        m_editButtons[i]->setEnabled(editable && m_opener);
    m_editButtons[2]->setVisible(editable);
}

void GameInfoPage::setDialogOpener(DialogOpener opener)
{
    m_opener = std::move(opener);
    setEditable(m_editable);
}

void GameInfoPage::retranslate()
{
    using namespace gamefiles;
    m_labels[Title]->setText(GameTitleText());
    m_labels[Publisher]->setText(GamePublisherText());
    m_labels[Developer]->setText(GameDeveloperText());
    m_labels[Year]->setText(GameYearText());
    m_labels[Genre]->setText(GameGenreShortText());
    m_favourite->setText(GameFavText());
    // The two Edit buttons leave Alt+E to the Edit menu; Tab reaches them, and a screen reader
    // tells them apart by their rows. They have a word of their own: the menu's short title is
    // for a menu bar without room.
    const QString edit = QCoreApplication::translate("GameInfoPage", "Edit…");
    m_editButtons[1]->setText(edit);
    m_editButtons[2]->setText(EditDescrText());
    m_editButtons[3]->setText(edit);
}

} // namespace mainwindow
