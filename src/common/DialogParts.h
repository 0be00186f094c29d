#pragma once

class QBoxLayout;
class QDialog;
class QLabel;

// Parts the data dialogs share, so that they look and answer alike.

// The red line `错误提示` under a dialog's entries, with room for two lines so
// that a message never changes the dialog's size.
QLabel* AddErrorLine(QDialog* dialog, QBoxLayout* layout);

// "确定" (`确定按钮`, the default) and "取消" (`取消按钮`) at the right, wired to
// accept() and reject().
void AddOkCancelButtons(QDialog* dialog, QBoxLayout* layout);
