#pragma once

#include "engine/calcoptions.h"
#include "ui_settingsdlg.h"

#include <QDialog>

/// The five calculation switches. The dialog changes only its own check boxes; the
/// window applies them when the user presses OK.
class CSettingsDlg : public QDialog, public Ui::CSettingsDlg
{
    Q_OBJECT

public:
    explicit CSettingsDlg(QWidget *parent = nullptr, const QString &styleSheet = {});

    void setOptions(const CalcOptions &options);
    CalcOptions options() const;

private slots:
    // Found by its object name when the form connects its slots.
    void on_defaultSettingsBut_clicked();
};
