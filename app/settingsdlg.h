#pragma once

#include "engine/calcoptions.h"

#include <QDialog>
#include <memory>

namespace Ui {
class CSettingsDlg;
}

/// The five calculation switches. The dialog changes only its own check boxes; the
/// window applies them when the user presses OK.
class CSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSettingsDlg(QWidget *parent = nullptr, const QString &styleSheet = {});
    ~CSettingsDlg() override;

    void setOptions(const CalcOptions &options);
    CalcOptions options() const;

private slots:
    // Found by its object name when the form connects its slots.
    void on_defaultSettingsBut_clicked();

private:
    std::unique_ptr<Ui::CSettingsDlg> ui;
};
