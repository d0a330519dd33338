/*
 * Turns the words that settings store into the captions shown for them, in the program's language.
 * choiceCaptions passes each word of a list to choiceCaption, which searches one fixed table. The
 * table holds source texts and the translation happens at the lookup, so a caption follows the
 * translator installed at that time.
 */
#include "core/ChoiceCaptions.h"

#include <array>

#include <QCoreApplication>

namespace core {

namespace {

struct WordCaption
{
    const char16_t *word;
    // Still untranslated: QT_TRANSLATE_NOOP only marks the text for the translation tools. The
    // lookup must use the same context, ChoiceCaptions, or no translation is found.
    const char *caption;
};

// One caption for each word, whatever setting stores it: "None" of the OPL, the Glide frame
// buffer and the PC speaker read alike.
constexpr std::array kCaptions = {
    WordCaption {u"auto", QT_TRANSLATE_NOOP("ChoiceCaptions", "Auto")},
    WordCaption {u"on", QT_TRANSLATE_NOOP("ChoiceCaptions", "On")},
    WordCaption {u"off", QT_TRANSLATE_NOOP("ChoiceCaptions", "Off")},
    WordCaption {u"none", QT_TRANSLATE_NOOP("ChoiceCaptions", "None")},
    WordCaption {u"default", QT_TRANSLATE_NOOP("ChoiceCaptions", "Default")},
    WordCaption {u"disabled", QT_TRANSLATE_NOOP("ChoiceCaptions", "Disabled")},
    WordCaption {u"pause", QT_TRANSLATE_NOOP("ChoiceCaptions", "Pause")},
    WordCaption {u"lowest", QT_TRANSLATE_NOOP("ChoiceCaptions", "Lowest")},
    WordCaption {u"lower", QT_TRANSLATE_NOOP("ChoiceCaptions", "Lower")},
    WordCaption {u"normal", QT_TRANSLATE_NOOP("ChoiceCaptions", "Normal")},
    WordCaption {u"higher", QT_TRANSLATE_NOOP("ChoiceCaptions", "Higher")},
    WordCaption {u"highest", QT_TRANSLATE_NOOP("ChoiceCaptions", "Highest")},
    WordCaption {u"discrete", QT_TRANSLATE_NOOP("ChoiceCaptions", "Discrete")},
    WordCaption {u"impulse", QT_TRANSLATE_NOOP("ChoiceCaptions", "Impulse")},
    WordCaption {u"intelligent", QT_TRANSLATE_NOOP("ChoiceCaptions", "Intelligent")},
    WordCaption {u"uart", QT_TRANSLATE_NOOP("ChoiceCaptions", "UART")},
    WordCaption {u"full", QT_TRANSLATE_NOOP("ChoiceCaptions", "Full")},
    WordCaption {u"read", QT_TRANSLATE_NOOP("ChoiceCaptions", "Read")},
    WordCaption {u"write", QT_TRANSLATE_NOOP("ChoiceCaptions", "Write")},
    WordCaption {u"fast", QT_TRANSLATE_NOOP("ChoiceCaptions", "Fast")},
    WordCaption {u"serialmouse", QT_TRANSLATE_NOOP("ChoiceCaptions", "Serialmouse")},
};

} // namespace

QString choiceCaption(QStringView word)
{
    for (const WordCaption &entry : kCaptions) {
        // Letter case does not matter: "AUTO" and "auto" both give "Auto".
        if (word.compare(QStringView(entry.word), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("ChoiceCaptions", entry.caption);
    }
    // A word without a row is shown as it is stored, so "44100" stays "44100".
    return word.toString();
}

QStringList choiceCaptions(const QStringList &words)
{
    // Gets one caption per word in the same order, unknown and repeated words included, so an
    // index here is also the word's index in `words`.
    QStringList captions;
    captions.reserve(words.size());
    for (const QString &word : words)
        captions << choiceCaption(word);
    return captions;
}

} // namespace core
