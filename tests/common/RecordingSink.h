#pragma once

// A message sink for tests: records every message and question and answers with a scripted index.

#include <QList>
#include <QStringList>

#include "core/Messages.h"

namespace mvtest {

class RecordingSink : public core::MessageSink
{
public:
    RecordingSink() { m_previous = core::installMessageSink(this); }
    ~RecordingSink() override { core::installMessageSink(m_previous); }

    void show(const QString &text, const QString &detail) override
    {
        messages << (detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
    }
    // A warning and a question before a loss are recorded with the others, and once more apart,
    // for the tests of which sign they get.
    void warn(const QString &text, const QString &detail) override
    {
        show(text, detail);
        warnings << messages.constLast();
    }
    int ask(const QString &text, const QString &detail, const QStringList &buttons,
            int defaultIndex, int) override
    {
        questions << (detail.isEmpty() ? text : text + QLatin1Char('\n') + detail);
        offered << buttons;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return defaultIndex;
    }
    int askBeforeLoss(const QString &text, const QString &detail, const QStringList &buttons,
                      int defaultIndex, int cancelIndex) override
    {
        const int answer = ask(text, detail, buttons, defaultIndex, cancelIndex);
        lossQuestions << questions.constLast();
        return answer;
    }

    QStringList messages;
    QStringList warnings;
    QStringList questions;
    QStringList lossQuestions;
    // The answers each question offered, in the order asked.
    QList<QStringList> offered;
    QList<int> answers;

private:
    core::MessageSink *m_previous = nullptr;
};

} // namespace mvtest
