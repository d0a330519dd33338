#pragma once

// The gallery: every window, page, dialog and sheet of the program, each built by a factory in a
// representative state from small fixtures. tests/ui/tst_gallery checks that each one fits its
// texts at two font sizes and with longer translations; scripts/screenshots saves them as pictures.
//
// Adding a window is one line in the table of entries() (GalleryEntries.cpp) and, where the window
// needs more than its constructor, a factory beside it.

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QTranslator>

class QWidget;

namespace gallery {

struct Entry
{
    // The window's object name, which names its pictures too.
    QString name;
    // Builds it, not yet shown, in the state it is to be seen in.
    std::function<std::unique_ptr<QWidget>()> build;
};

const std::vector<Entry> &entries();

// The font sizes every entry is checked and pictured at.
inline constexpr int kFontSizes[] = {10, 14};

// A translation that makes every text 40% longer, the growth of a wordy language.
class LongTextTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    static QString lengthen(const QString &text);
};

// Sets the application font to `points`, for widgets built from now on.
void setFontSize(int points);

// Builds the entry and shows it offscreen, laid out at its own size. The caller owns the result.
std::unique_ptr<QWidget> buildShown(const Entry &entry);

// What is wrong with a shown window, one line each: a visible control without an object name, one
// smaller than it needs to show its text, or one lying outside its parent.
QStringList layoutProblems(QWidget *window);

} // namespace gallery
