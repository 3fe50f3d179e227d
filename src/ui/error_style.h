#pragma once

// The style of the sentence under a field whose text is wrong.
inline constexpr char kErrorStyle[] = "color: #b00020;";
