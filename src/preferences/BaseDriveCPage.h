#pragma once

// The page of the standard profile's drive C folder and its overlay folder.

#include "preferences/PreferencesPage.h"

class QLineEdit;
class QPushButton;

namespace preferences {

class BaseDriveCPage : public PreferencesPage
{
    Q_OBJECT

public:
    explicit BaseDriveCPage(QWidget *parent = nullptr);

    void load(const PreferencesValues &values) override;
    void apply(PreferencesValues &values) const override;
    void retranslate() override;

    // Takes `path` as the drive C folder (0) or its overlay (1) when DOSBox can mount it.
    bool chooseFolder(int which, const QString &path);

private:
    void showValues();

    QString m_folders[2];
    QLabel *m_labels[2];
    QLineEdit *m_fields[2];
    QToolButton *m_ejects[2];
    QPushButton *m_browse[2];
    QLabel *m_icon;
    QLabel *m_subtexts[2];
};

} // namespace preferences
