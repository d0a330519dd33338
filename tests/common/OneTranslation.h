#pragma once

// One text of the program given another form, as a language may write it, while the object lives:
// the translation of `source` in `context`, every other text as it was.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace mvtest {

class OneTranslation : public QTranslator
{
public:
    OneTranslation(const char *context, const char *source, QString translation)
        : m_context(context)
        , m_source(source)
        , m_translation(std::move(translation))
    {
        QCoreApplication::installTranslator(this);
    }
    ~OneTranslation() override { QCoreApplication::removeTranslator(this); }
    OneTranslation(const OneTranslation &) = delete;
    OneTranslation &operator=(const OneTranslation &) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_context == context && m_source == sourceText ? m_translation : QString();
    }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_translation;
};

} // namespace mvtest
