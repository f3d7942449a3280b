/*
 * Shows the calculation switches as check boxes and carries them between the form and a
 * CalcOptions value. setOptions fills the boxes and options builds a new value from them, so a
 * switch added to one must be added to the other.
 */
#include "settingsdlg.h"

#include "ui_settingsdlg.h"

using namespace Qt::StringLiterals;

CSettingsDlg::CSettingsDlg(QWidget *parent, const QString &styleSheet)
    : QDialog(parent), ui(std::make_unique<Ui::CSettingsDlg>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setStyleSheet(styleSheet);
    setWindowTitle(u"Settings"_s);
}

// Defined here because unique_ptr needs the complete form class to delete it, and the header only
// forward-declares that class.
CSettingsDlg::~CSettingsDlg() = default;

void CSettingsDlg::setOptions(const CalcOptions &options)
{
    ui->checkBoxLP1->setChecked(options.LP1);
    ui->checkBoxLP2->setChecked(options.LP2);
    ui->checkBoxLP3->setChecked(options.LP3);
    ui->checkBoxNameDD->setChecked(options.NameDD);
    ui->checkBoxNameWD->setChecked(options.NameWD);
}

CalcOptions CSettingsDlg::options() const
{
    CalcOptions o;
    o.LP1 = ui->checkBoxLP1->isChecked();
    o.LP2 = ui->checkBoxLP2->isChecked();
    o.LP3 = ui->checkBoxLP3->isChecked();
    o.NameDD = ui->checkBoxNameDD->isChecked();
    o.NameWD = ui->checkBoxNameWD->isChecked();
    return o;
}

void CSettingsDlg::on_defaultSettingsBut_clicked()
{
    setOptions(CalcOptions::defaults());
}
