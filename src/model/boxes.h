#pragma once

#include <QString>
#include <functional>

// The eleven texts that the model shares with the main window.
enum class Box {
    Text1,  // forward gain
    Text2,  // reverse gain
    Text3,  // resistance
    Text4,  // reactance
    Text5,  // driven half side
    Text6,  // second half side
    Text7,  // spacing
    Text8,  // front-to-back ratio
    Text9,  // frequency
    Text11, // spacing in wavelengths
    Text12, // wire radius
};

inline constexpr Box kAllBoxes[] = {Box::Text1, Box::Text2, Box::Text3, Box::Text4,  Box::Text5, Box::Text6,
                                    Box::Text7, Box::Text8, Box::Text9, Box::Text11, Box::Text12};

// The control name of a box, which is also its widget's objectName.
QString box_name(Box box);

// Where the boxes live: in memory for the core and its tests, in text boxes
// for the window. Setting a box to a different text runs its change handler,
// wherever the change came from.
class Boxes {
public:
    virtual ~Boxes() = default;
    virtual QString text(Box box) const = 0;
    virtual void set_text(Box box, const QString& text) = 0;

    // Runs after a box took a different text; start_session sets it.
    std::function<void(Box)> on_changed;
};

// The text a box holds when the window opens.
QString initial_box_text(Box box);
