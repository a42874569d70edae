#pragma once

// The ease-out bounce curve of pin animations, t from 0 to 1.
float EaseOutBounce(float t);
