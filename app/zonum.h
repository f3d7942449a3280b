#pragma once

#include "engine/numerology.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineView;
class QWidget;

/// The main window: the person's input, the forecast date and the numerology report.
class CZONum : public QMainWindow
{
    Q_OBJECT

public:
    explicit CZONum(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~CZONum() override;

    QString imagesDir;
    CNumerology *personEngine;

    QWidget *inputPanel;
    QLineEdit *personFullName;
    QLineEdit *personShortName;
    QDateEdit *personBirthDate;
    QComboBox *personSex;
    QCheckBox *chaldeanCheck;
    QPushButton *nameButton;
    QDateEdit *forecastDate;
    QWebEngineView *numerologyView;
    QString nameButtonCaption;
    bool inputPanelShown = false;

public slots:
    void OnNameSel();
    void OnCalcNum();
    void OnResData();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showEmptyReport();
    void placeWidgets();
    bool m_calculated = false;
};
