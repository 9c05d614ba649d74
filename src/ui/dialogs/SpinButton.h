// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

class CSpinArrow;

// Two arrows that step a value the dialog keeps: every press of an arrow, and every repeat while
// it is held, emits one spinUp or spinDown. The up arrow is the top one, or the right one when
// the arrows lie side by side. With the keyboard focus, the arrow keys do the same.
class CSpinButton : public QWidget {
    Q_OBJECT

public:
    // Milliseconds between repeats when "Delay" is not set.
    static constexpr int DEFAULT_DELAY_MS = 100;
    // The first repeat waits this long, or one delay when that is longer, so that a click is one
    // step.
    static constexpr int FIRST_REPEAT_MS = 400;

    explicit CSpinButton(QWidget* parent = nullptr);

    // Properties by name, as the dialogs set them: "Delay" (milliseconds between repeats, above
    // 0), "SpinOrientation" (0 vertical, 1 horizontal), "ForeColor" (the arrows' colour as
    // 0x00BBGGRR), "BorderThickness" and "TdThickness" (pixels of the outer border and of the
    // arrows' bevel). Names match without regard to case; an unknown name or a value out of
    // range is dropped and gives false.
    bool SetProperty(const QString& name, int value);

    int GetDelay() const { return m_nDelay; }
    Qt::Orientation GetOrientation() const { return m_orientation; }
    QColor GetForeColor() const { return m_foreColor; }
    int GetBorderThickness() const { return m_nBorder; }
    int GetBevelThickness() const { return m_nBevel; }
    CSpinArrow* GetUpArrow() const { return m_pUpArrow; }
    CSpinArrow* GetDownArrow() const { return m_pDownArrow; }

    QSize sizeHint() const override;

signals:
    void spinUp();
    void spinDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ApplyDelay();
    void ApplyLooks();
    void Arrange();

    CSpinArrow* m_pUpArrow;
    CSpinArrow* m_pDownArrow;
    int m_nDelay = DEFAULT_DELAY_MS;
    Qt::Orientation m_orientation = Qt::Vertical;
    QColor m_foreColor = Qt::black;
    int m_nBorder = 1;
    int m_nBevel = 1;
};
