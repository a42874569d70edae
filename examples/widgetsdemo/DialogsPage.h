#pragma once

// With --dialogs: a colour palette, a toast, a notification card and a countdown over the demo.
void showDialogsPageIfAsked();
