#pragma once

// The nine-page wizard that makes a blank floppy or hard-disk image: type, size (floppy size,
// preset, megabytes or geometry), file system, batch file, folder and name. OK on the last page
// writes the image (or, for DOSBox-X's FAT32 presets, runs the emulator's IMGMAKE), asks before it
// replaces a file and tells the result; while the user is asked, nothing is lost and Cancel in the
// question goes back to the last page. Page 0 can run IMGMAKE's help screen instead, for
// emulators that have the command.

#include <array>

#include <QWizard>

#include "images/ImageWizardFlow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace emulator {
class AuxiliaryRun;
}

namespace ui {
class WrappingCheckBox;
}

namespace images {

class ImageMakerWizard : public QWizard
{
    Q_OBJECT

public:
    // Opens with the defaults of every opening for the emulator `facts` describe; the folder is
    // the last one used while the program runs, at first the image folder of the preferences.
    explicit ImageMakerWizard(const EmulatorFacts &facts, QWidget *parent = nullptr,
                              emulator::AuxiliaryRun *run = nullptr);

    const ImageRequest &request() const { return m_request; }

    int nextId() const override;
    void accept() override;
    void retranslate();

    // Opens the wizard window-modal over `window` for the chosen emulator.
    static ImageMakerWizard *openOver(QWidget *window);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPages();
    // The height the tallest page needs with the wizard `width` wide, around it included; at most
    // the screen's.
    int pagesHeightAt(int width) const;
    QWizardPage *addWizardPage(int id);
    void buildTypePage();
    void buildFloppyPage();
    void buildHardDiskPage();
    void buildPresetPage();
    void buildCustomPage();
    void buildSizePage();
    void buildGeometryPage();
    void buildFileSystemPage();
    void buildDestinationPage();
    void showRequest();
    void requestChanged();
    void setNoFs(bool noFs);
    void browse();
    void warnVadiBlank();
    bool runHelp();
    bool makeImage();

    ImageRequest m_request;
    WizardEmulator m_emulator;
    emulator::AuxiliaryRun *m_run;
    bool m_showing = false;
    // Sized to its pages once already: from then on it keeps a height the user gave it.
    bool m_fitted = false;

    std::array<QWizardPage *, kWizardPages> m_pages {};
    std::array<QLabel *, kWizardPages> m_titles {};
    std::array<QLabel *, 21> m_labels {};
    std::array<QCheckBox *, 4> m_noFs {};
    std::array<QCheckBox *, 2> m_options {}; // 0 batch file, 1 help only
    ui::WrappingCheckBox *m_batchFile = nullptr;
    QGroupBox *m_typeGroup = nullptr;
    std::array<QRadioButton *, 2> m_types {};
    QComboBox *m_floppySizes = nullptr;
    std::array<QRadioButton *, 2> m_hardDiskKinds {};
    QComboBox *m_presetsOther = nullptr;
    std::array<QComboBox *, 4> m_presetsDbx {};
    std::array<QRadioButton *, 2> m_customKinds {};
    QLineEdit *m_customSize = nullptr;
    std::array<QSlider *, 3> m_sliders {};
    std::array<QSpinBox *, 3> m_spins {};
    QGroupBox *m_destination = nullptr;
    QLineEdit *m_folder = nullptr;
    QPushButton *m_browse = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_extension = nullptr;
};

} // namespace images
