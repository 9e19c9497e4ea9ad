#pragma once

class QWidget;

// Shows a top-level widget application-modally and returns when it is hidden or destroyed.
void showModal(QWidget* window);
