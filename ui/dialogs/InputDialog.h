#pragma once

#include "ui/dialogs/DialogUnits.h"

#include <QDialog>

#include <string_view>

class CDataExchange;
class CUserPrompts;
class QLabel;
class QLineEdit;
class QPushButton;

// What the three input dialogs share: a fixed-size modal box laid out from
// its template's dialog units, with OK (the default button, which has the
// focus when the box opens) and Cancel as its first two controls, so that
// the tab order is OK, Cancel, then the edit controls as they are added.
// When the box opens, every field is shown in its control; OK reads and
// checks them in the dialog's exchange order and closes only when all are
// good. A refused entry is named in a message box with the exclamation
// icon, after which its control has the focus with all its text selected
// and the box stays open. Cancel, Escape and the close box end the box
// without reading the controls.
class CInputDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    const CDialogUnits& Units() const { return m_units; }

    // Fields to controls (false), or controls to fields with checks (true).
    // False when an entry was refused, after its message and with the focus
    // on its control.
    bool UpdateData(bool saveAndValidate);

protected:
    // size: the template's width and height; buttonsX: the left edge of OK
    // and Cancel (all in dialog units).
    CInputDialog(CUserPrompts& prompts, QWidget* parent, std::string_view title, QSize size, int buttonsX);

    // A bordered edit control that scrolls its text and is a tab stop.
    QLineEdit* AddEdit(int x, int y, int width, int height);
    // Plain left-aligned text.
    QLabel* AddLabel(int x, int y, int width, int height, std::string_view text);

    // Moves every field, in the exchange order.
    virtual void DoDataExchange(CDataExchange& dx) = 0;

    void showEvent(QShowEvent* event) override;

private:
    void OnOK();

    CUserPrompts& m_prompts;
    CDialogUnits m_units;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    bool m_initialised = false;
};
