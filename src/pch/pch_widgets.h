// Precompiled header of the widget libraries: the core set plus QtGui and QtWidgets.
#pragma once

#include "pch_core.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
