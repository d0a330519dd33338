#include "gallery/TextChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWidget>
#include <QXmlStreamReader>

#include "core/App.h"
#include "core/TextSizes.h"
#include "gallery/Gallery.h"
#include "windows/ViewerContent.h"

namespace gallery {

namespace {

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names.prepend(name);
        else if (name.isEmpty())
            names.prepend(QStringLiteral("<%1>").arg(w->metaObject()->className()));
        if (w == window)
            break;
    }
    return names.join(QLatin1Char('/'));
}

// A caption as it reads: without the mnemonic marks.
QString withoutMnemonics(const QString &caption)
{
    QString text;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        text += caption.at(i);
    }
    return text;
}

QString plainText(const QString &text)
{
    if (Qt::mightBeRichText(text))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

void add(QList<ShownText> &texts, const QString &where, const QString &text, bool caption = false,
         bool fileText = false, bool entered = false)
{
    if (!text.trimmed().isEmpty())
        texts.append({where, text, caption, fileText, entered});
}

void addMenu(QList<ShownText> &texts, QMenu *menu, const QString &where, int depth)
{
    if (depth > 6)
        return;
    // Titles and states are set as a menu is about to show.
    emit menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString item = where + QLatin1String(" > ") + withoutMnemonics(action->text());
        add(texts, item, withoutMnemonics(action->text()), true);
        if (!action->toolTip().isEmpty() && action->toolTip() != withoutMnemonics(action->text()))
            add(texts, item + QStringLiteral(" (tool tip)"), action->toolTip());
        if (!action->shortcut().isEmpty())
            add(texts, item + QStringLiteral(" (shortcut)"),
                action->shortcut().toString(QKeySequence::NativeText));
        if (QMenu *sub = action->menu())
            addMenu(texts, sub, item, depth + 1);
    }
    emit menu->aboutToHide();
}

void addItems(QList<ShownText> &texts, const QAbstractItemView *view, const QString &where)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QModelIndex root = view->rootIndex();
    const int rows = qMin(model->rowCount(root), 500);
    const int columns = model->columnCount(root);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, root);
            const QString at = where + QStringLiteral(" row %1").arg(row);
            add(texts, at, index.data(Qt::DisplayRole).toString());
            add(texts, at + QStringLiteral(" (tool tip)"),
                plainText(index.data(Qt::ToolTipRole).toString()));
            for (int child = 0; child < qMin(model->rowCount(index), 100); ++child)
                add(texts, at + QStringLiteral(".%1").arg(child),
                    model->index(child, 0, index).data(Qt::DisplayRole).toString());
        }
    }
}

struct Rule
{
    QRegularExpression pattern;
    QString says;
    bool inFileTexts = false; // also in the texts of files, which keep their own spelling
    bool captionsOnly = false;
    bool programWordsOnly = false; // not in a field or text area, whose text may be anyone's
};

const QList<Rule> &rules()
{
    using RE = QRegularExpression;
    const auto ci = RE::CaseInsensitiveOption;
    static const QList<Rule> all = {
#ifndef Q_OS_MACOS
        {RE(QStringLiteral("Application Support"), ci),
         QStringLiteral("names a macOS folder; on Linux the data folder is named as it is"), true},
        {RE(QStringLiteral("\\bmacOS\\b|\\bMac ?OS\\b|\\bOS X\\b|\\bMacintosh\\b"), ci),
         QStringLiteral("speaks of macOS"), true},
        {RE(QStringLiteral("\\bMetal\\b"), ci),
         QStringLiteral("offers the Metal renderer, which only macOS has"), true},
        {RE(QStringLiteral("[\\x{2325}\\x{2318}]")),
         QStringLiteral("shows a Mac key symbol; Linux keyboards say Alt and Ctrl"), true},
        {RE(QStringLiteral("Ctrl\\+\\?")),
         QStringLiteral("gives Help a Mac key; on Linux it is F1"), true},
        {RE(QStringLiteral("\\biWork\\b|\\bFinder\\b|\\bTextEdit\\b")),
         QStringLiteral("names a macOS program"), true},
#endif
        {RE(QStringLiteral("\\bdirectserial\\b"), ci),
         QStringLiteral("is the emulator's word; the windows call it \"real port\""), false, false,
         true},
        {RE(QStringLiteral("\\bsoundblaster"), ci),
         QStringLiteral("is written \"Sound Blaster\" everywhere else")},
        {RE(QStringLiteral("\\bUart\\b")), QStringLiteral("is written \"UART\" everywhere else")},
        // A file's or the user's own text may end in three dots; the program's words use the one
        // character.
        {RE(QStringLiteral("\\.\\.\\.")),
         QStringLiteral("writes three dots where the program writes \"\u2026\""), false, false,
         true},
        {RE(QStringLiteral("\\S {2,}\\S")), QStringLiteral("has two blanks between words")},
        {RE(QStringLiteral("[\\x{2018}\\x{2019}]")),
         QStringLiteral("has a curly apostrophe; the program writes straight ones")},
        // A word of two letters or more: a one-letter caption ("i") is a symbol, a path or a
        // number ("~/Games", "386 slow") is no word.
        {RE(QStringLiteral("^[\"'(]*\\p{Ll}\\p{L}")), QStringLiteral("begins in lower case"), false,
         true},
    };
    return all;
}

// The house spelling of the English texts.
const QList<Rule> &englishRules()
{
    using RE = QRegularExpression;
    const auto ci = RE::CaseInsensitiveOption;
    static const QList<Rule> all = {
        {RE(QStringLiteral("\\bfrontend\\b|\\bfront-end\\b"), ci),
         QStringLiteral("is written \"front end\" everywhere else")},
        {RE(QStringLiteral("\\bcodepages?\\b|\\bcode-pages?\\b"), ci),
         QStringLiteral("is written \"code page\" everywhere else")},
        {RE(QStringLiteral("\\bramdisks?\\b|\\bRAM-Disks?\\b"), ci),
         QStringLiteral("is written \"RAM disk\" everywhere else")},
        {RE(QStringLiteral("\\bkeymappers?\\b|\\bkey-mappers?\\b"), ci),
         QStringLiteral("is written \"key mapper\" everywhere else")},
        {RE(QStringLiteral("\\blicence"), ci),
         QStringLiteral("is written \"license\" everywhere else")},
        {RE(QStringLiteral("\\bCD ROMs?\\b"), ci),
         QStringLiteral("is written \"CD-ROM\" everywhere else")},
        {RE(QStringLiteral("\\bre-set"), ci),
         QStringLiteral("is written \"reset\" everywhere else")},
        {RE(QStringLiteral("\\bharddisks?\\b"), ci),
         QStringLiteral("is written \"hard disk\" everywhere else")},
        {RE(QStringLiteral("\\bgraphic mode"), ci),
         QStringLiteral("is written \"graphics mode\" everywhere else")},
        {RE(QStringLiteral("\\bPC-speaker\\b"), ci),
         QStringLiteral("is written \"PC speaker\" everywhere else")},
        {RE(QStringLiteral("\\bdrive-letters?\\b"), ci),
         QStringLiteral("is written \"drive letter\" everywhere else")},
        {RE(QStringLiteral("[\\x{201E}\\x{201A}]")),
         QStringLiteral("has German quotation marks in an English text")},
    };
    return all;
}

// The German texts quote „so“: an English closing mark, a quotation opened and not closed, or
// one quoted twice, is a slip.
const QList<Rule> &germanRules()
{
    using RE = QRegularExpression;
    static const QList<Rule> all = {
        {RE(QStringLiteral("\\x{201D}")),
         QStringLiteral("has an English closing quotation mark in a German text")},
        {RE(QStringLiteral("\\x{201E}[^\\x{201C}]*$")),
         QStringLiteral("opens a quotation it does not close")},
        // A name quoted twice: the text quotes what the program has quoted already.
        {RE(QStringLiteral("\\x{201E}\\s*\\x{201E}|\\x{201C}\\s*\\x{201C}")),
         QStringLiteral("quotes a name twice")},
        // A name or word quoted 'so' or "so"; an apostrophe inside a word ("User's") is none.
        {RE(QStringLiteral("(^|[\\s(:])(['\"])[^'\"\\s][^'\"]*\\2(?!\\p{L})")),
         QStringLiteral(
             "quotes with straight quotation marks where German quotes \u201E\u2026\u201C"),
         false, false, true},
    };
    return all;
}

// A caption made of a menu's short title and "…" ("Bearb.…"): the short form is for a menu bar
// without room, a button has the whole word.
const Rule &shortTitleRule()
{
    static const Rule rule
        = {QRegularExpression(QStringLiteral("\\p{L}\\.\\x{2026}$")),
           QStringLiteral("is a short title with \"\u2026\"; a caption has the whole word"), false,
           true};
    return rule;
}

// The words of a catalogue file, `element` being "source" or "translation".
QSet<QString> catalogueWords(const QString &path, QStringView element)
{
    QSet<QString> words;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QRegularExpressionMatch &m : word.globalMatch(text))
            words.insert(m.captured());
    }
    return words;
}

// The names and tokens a German window shows as they are: names of programs and devices, the
// emulator's setting keys and values, which no translation changes.
const QSet<QString> &untranslatedNames()
{
    static const QSet<QString> names = {
        QStringLiteral("DOSBox"),
        QStringLiteral("Sound"),
        QStringLiteral("Blaster"),
        QStringLiteral("Staging"),
        QStringLiteral("Morvalinth"),
        // The names of the files and folders the program keeps ("User's Games8.MvGamesX64",
        // "Games List").
        QStringLiteral("User"),
        QStringLiteral("Games"),
        QStringLiteral("List"),
        QStringLiteral("Internal"),
        QStringLiteral("Configurations"),
        // DOS commands and the abbreviations German writes too.
        QStringLiteral("call"),
        QStringLiteral("GUI"),
        // The emulator's own copyright line, and the mark an English session gave a folder.
        QStringLiteral("copyright"),
        QStringLiteral("deactivated"),
    };
    return names;
}

// A word of the English texts that the German catalogue nowhere has, in a text of the program:
// a stored value shown as it is, or a text left out of the catalogue.
QStringList englishWordProblems(const ShownText &shown)
{
    static const QSet<QString> german = catalogueWords(
        QStringLiteral(MV_SOURCE_DIR "/translations/morvalinth_de.ts"), u"translation");
    static const QSet<QString> english = [] {
        QSet<QString> words = catalogueWords(
            QStringLiteral(MV_SOURCE_DIR "/translations/morvalinth_en.ts"), u"source");
        for (const QString &word : german)
            words.remove(word);
        return words;
    }();
    static const QRegularExpression wordPattern(QStringLiteral("\\p{L}{2,}"));
    // What a text names rather than says: a quoted name, a path or file name, a token with digits
    // or signs ("2axis", "full_noaux", "cycles=auto"); but not a capitalised word with a number
    // fused to it, which is a caption's word ("Serial2:").
    static const QRegularExpression named(
        QStringLiteral("\\x{201E}[^\\x{201C}]*\\x{201C}|\\S*[/\\\\_.=~\\d]\\S*"));
    static const QRegularExpression numberedWord(
        QStringLiteral("(?<!\\S)(\\p{Lu}\\p{Ll}+)\\d+(?=[:.,;)]*(\\s|$))"));
    QStringList problems;
    if (shown.entered || shown.fileText)
        return problems;
    QString text = shown.text;
    // The games' titles are the user's names, in whatever language the game has.
    for (const GameSlot &game : App.Games) {
        const QString title = game.GameTitle.toString();
        if (title.size() > 1)
            text.replace(title, QStringLiteral(" "));
    }
    // A capitalised word fused with a number is a caption's word all the same ("Serial2:").
    text.replace(numberedWord, QStringLiteral("\\1"));
    text.replace(named, QStringLiteral(" "));
    // A tile's or row's tool tip of one word is the stored word it stands for.
    if (shown.where.endsWith(QLatin1String("(tool tip)")) && !text.trimmed().contains(u' '))
        return problems;
    for (const QRegularExpressionMatch &m : wordPattern.globalMatch(text)) {
        const QString word = m.captured();
        if (!english.contains(word) || untranslatedNames().contains(word))
            continue;
        // A German word at the start of a sentence, or a token written in capitals.
        QString otherCase = word;
        otherCase[0] = otherCase[0].isUpper() ? otherCase[0].toLower() : otherCase[0].toUpper();
        if (german.contains(otherCase) || german.contains(word.toLower()))
            continue;
        problems << QStringLiteral("%1: \"%2\" shows the English word \"%3\", which no German text "
                                   "has")
                        .arg(shown.where, shown.text.left(160), word);
    }
    return problems;
}

} // namespace

QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    add(texts, window->objectName() + QStringLiteral(" (title)"), window->windowTitle(), true);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // A menu shown alone, as the entries of the bar's menus are.
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && widget == window) {
            addMenu(texts, menu, menu->objectName(), 0);
            continue;
        }
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (!action->isVisible())
                    continue;
                const QString where
                    = pathOf(bar, window) + QLatin1String(" > ") + withoutMnemonics(action->text());
                add(texts, where, withoutMnemonics(action->text()), true);
                if (QMenu *menu = action->menu())
                    addMenu(texts, menu, where, 0);
            }
            continue;
        }
        if (widget != window && (widget->isWindow() || !widget->isVisibleTo(window)))
            continue;
        const QString where = pathOf(widget, window);
        add(texts, where + QStringLiteral(" (tool tip)"), plainText(widget->toolTip()));
        if (widget != window && widget->isWindow())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(texts, where, plainText(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // The caption of a check box or radio button may be a value the emulator takes as it
            // is written ("limit", "386 slow").
            const bool command
                = !qobject_cast<QCheckBox *>(button) && !qobject_cast<QRadioButton *>(button);
            add(texts, where, withoutMnemonics(button->text()), command);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(texts, where, withoutMnemonics(group->title()), true);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(texts, where + QStringLiteral(" tab %1").arg(i),
                    withoutMnemonics(tabs->tabText(i)), true);
                add(texts, where + QStringLiteral(" tab %1 (tool tip)").arg(i),
                    plainText(tabs->tabToolTip(i)));
            }
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                add(texts, where + QStringLiteral(" item %1").arg(i), box->itemText(i));
                add(texts, where + QStringLiteral(" item %1 (tool tip)").arg(i),
                    plainText(box->itemData(i, Qt::ToolTipRole).toString()));
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (const QAbstractItemModel *model = header->model()) {
                const int count = header->count();
                for (int i = 0; i < count; ++i) {
                    if (!header->isSectionHidden(i))
                        add(texts, where + QStringLiteral(" section %1").arg(i),
                            model->headerData(i, header->orientation()).toString());
                }
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            addItems(texts, view, where);
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            // The field of a drop-down box shows its current item, already read.
            if (!qobject_cast<QComboBox *>(field->parentWidget()))
                add(texts, where, field->text(), false, false, true);
            add(texts, where + QStringLiteral(" (placeholder)"), field->placeholderText());
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            add(texts, where, plain->toPlainText(), false, plain->isReadOnly(), true);
        } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
            add(texts, where, rich->toPlainText(), false, false, true);
        }
    }
    return texts;
}

namespace {

// What a cut at a count of units leaves: half of a character of two (a lone surrogate), or a mark
// whose letter was cut off (at the text's start or after the "…" of a shortened text).
QString halfCharacterProblem(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool pairStart
            = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (pairStart) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QStringLiteral("holds half a character (U+%1)")
                .arg(QString::number(c.unicode(), 16).toUpper());
        const bool mark = c.category() == QChar::Mark_NonSpacing
            || c.category() == QChar::Mark_Enclosing
            || c.category() == QChar::Mark_SpacingCombining;
        if (mark && (i == 0 || text.at(i - 1) == QChar(0x2026)))
            return QStringLiteral("holds a mark without its letter");
    }
    return {};
}

} // namespace

QStringList wordProblems(const QList<ShownText> &texts)
{
    QStringList problems;
    for (const ShownText &shown : texts) {
        if (const QString half = halfCharacterProblem(shown.text); !half.isEmpty())
            problems
                << QStringLiteral("%1: \"%2\" %3").arg(shown.where, shown.text.left(160), half);
        // The spelling rules of the language the texts are in, beside those of every language.
        const QList<Rule> &ownRules = galleryTranslated() ? germanRules() : englishRules();
        if (galleryTranslated())
            problems << englishWordProblems(shown);
        for (const Rule &rule : rules() + ownRules + QList<Rule> {shortTitleRule()}) {
            if ((shown.fileText && !rule.inFileTexts) || (rule.captionsOnly && !shown.caption)
                || (rule.programWordsOnly && shown.entered))
                continue;
            const QRegularExpressionMatch match = rule.pattern.match(shown.text);
            if (!match.hasMatch())
                continue;
            problems << QStringLiteral("%1: \"%2\" %3 (\"%4\")")
                            .arg(shown.where, shown.text.left(160), rule.says, match.captured());
        }
    }
    problems.removeDuplicates();
    return problems;
}

namespace {

// A name as a control shows it and as a text quotes it: without its access key and ellipsis, a
// closing colon or full stop, and with one blank between words.
QString bareName(QString name)
{
    name = withoutMnemonics(name).simplified();
    while (!name.isEmpty()
           && (name.endsWith(QChar(0x2026)) || name.endsWith(u'.') || name.endsWith(u':')
               || name.endsWith(u',')))
        name.chop(1);
    return name.trimmed();
}

// The short texts of the catalogue of the gallery's language, as names: the captions of every
// control of the program, in whatever window it stands.
const QSet<QString> &catalogueCaptions()
{
    static const QSet<QString> captions = [] {
        const bool german = galleryTranslated();
        QFile file(german ? QStringLiteral(MV_SOURCE_DIR "/translations/morvalinth_de.ts")
                          : QStringLiteral(MV_SOURCE_DIR "/translations/morvalinth_en.ts"));
        QSet<QString> found;
        if (!file.open(QIODevice::ReadOnly))
            return found;
        const QString element = german ? QStringLiteral("translation") : QStringLiteral("source");
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (text.size() <= 120)
                found.insert(bareName(text));
        }
        return found;
    }();
    return captions;
}

} // namespace

QStringList clickedNameProblems(const QList<ShownText> &texts)
{
    const auto bare = bareName;
    QSet<QString> shownNames;
    for (const ShownText &shown : texts)
        if (!shown.fileText && !shown.entered && shown.text.size() <= 120)
            shownNames.insert(bare(shown.text));
    // "click 'OK'", "click on the button 'Restore'", "Click the button 'Show' below";
    // "klicken Sie auf „OK“", "Klicken Sie unten auf die Schaltfläche „Anzeigen“".
    static const QRegularExpression english(
        QStringLiteral("\\bclick(?:ing)?\\s+(?:on\\s+)?(?:the\\s+)?(?:button\\s+)?'([^']+)'"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression german(
        QStringLiteral(
            "\\bklicken Sie\\s+(?:\\w+\\s+){0,3}auf\\s+(?:die Schaltfläche\\s+)?\u201E([^\u201C]+)"
            "\u201C"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // "Wenn Sie auf „OK“ klicken": the verb after the name.
    static const QRegularExpression germanVerbLast(
        QStringLiteral("\\bauf\\s+(?:die Schaltfläche\\s+)?\u201E([^\u201C]+)\u201C\\s+klicken\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QStringList problems;
    for (const ShownText &shown : texts) {
        if (shown.fileText || shown.entered)
            continue;
        for (const QRegularExpression *pattern : {&english, &german, &germanVerbLast}) {
            QRegularExpressionMatchIterator it = pattern->globalMatch(shown.text);
            while (it.hasNext()) {
                const QString name = bare(it.next().captured(1));
                // A control of the window, or one of the window it opens over, which the
                // program's captions hold.
                if (!name.isEmpty() && !shownNames.contains(name)
                    && !catalogueCaptions().contains(name))
                    problems << QStringLiteral("%1: \"%2\" sends the user to click \"%3\", which "
                                               "no control of the window nor any caption of the "
                                               "program shows")
                                    .arg(shown.where, shown.text.left(160), name);
            }
        }
    }
    problems.removeDuplicates();
    return problems;
}

QString dosTextSample()
{
    QByteArray bytes;
    for (int c = 0x20; c < 0x7F; ++c)
        bytes += char(c);
    for (int c = 0x80; c < 0xFF; ++c)
        bytes += char(c);
    return windows::decodeForViewing(bytes, windows::TextFallback::CodePage437);
}

QString unevenAdvances(const QFont &font, const QString &sample)
{
    if (sample.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    const qreal first = metrics.horizontalAdvance(sample.at(0));
    QString uneven;
    for (const QChar c : sample) {
        if (qAbs(metrics.horizontalAdvance(QString(c)) - first) > 0.01)
            uneven += c;
    }
    return uneven;
}

QStringList dosTextProblems(QWidget *window)
{
    QStringList problems;
    for (QPlainTextEdit *text : window->findChildren<QPlainTextEdit *>()) {
        if (!text->isReadOnly() || !text->isVisibleTo(window))
            continue;
        QList<int> sizes = {text->font().pointSize()};
        for (const qint64 size : core::kTextSizes)
            sizes << int(size);
        for (const int size : sizes) {
            QFont font = text->font();
            if (size > 0)
                font.setPointSize(size);
            const QString uneven = unevenAdvances(font);
            if (uneven.isEmpty())
                continue;
            const QFontMetricsF metrics(font);
            problems << QStringLiteral("%1: its font \"%2\" at %3 pt draws DOS text at more than "
                                       "one advance: \"%4\" %5 px, \"%6\" %7 px")
                            .arg(pathOf(text, window), QFontInfo(font).family())
                            .arg(size)
                            .arg(dosTextSample().at(0))
                            .arg(metrics.horizontalAdvance(dosTextSample().at(0)))
                            .arg(uneven.left(20))
                            .arg(metrics.horizontalAdvance(uneven.at(0)));
            break;
        }
    }
    return problems;
}

} // namespace gallery
