#include "settingsdlg.h"

using namespace Qt::StringLiterals;

CSettingsDlg::CSettingsDlg(QWidget *parent, const QString &styleSheet) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setStyleSheet(styleSheet);
    setWindowTitle(u"Settings"_s);
}

void CSettingsDlg::setOptions(const CalcOptions &options)
{
    checkBoxLP1->setChecked(options.LP1);
    checkBoxLP2->setChecked(options.LP2);
    checkBoxLP3->setChecked(options.LP3);
    checkBoxNameDD->setChecked(options.NameDD);
    checkBoxNameWD->setChecked(options.NameWD);
}

CalcOptions CSettingsDlg::options() const
{
    CalcOptions o;
    o.LP1 = checkBoxLP1->isChecked();
    o.LP2 = checkBoxLP2->isChecked();
    o.LP3 = checkBoxLP3->isChecked();
    o.NameDD = checkBoxNameDD->isChecked();
    o.NameWD = checkBoxNameWD->isChecked();
    return o;
}

void CSettingsDlg::on_defaultSettingsBut_clicked()
{
    setOptions(CalcOptions::defaults());
}
