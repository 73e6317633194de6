// Keys and time-outs of the runtime stand-in: one key queue fed by the window (SDL2) or, in
// headless runs, by a script file named by VEMO_INPUT_SCRIPT. Nothing waits for a person who
// is not there: without a window and without a scripted key, getkey answers 13 (Enter) at once.
// State: the key queue, the script position. Called by the window graphics and the dialogs.
//
// Script lines ('#' starts a comment):
//   key N | key 'c' | key ^C     queue a key (decimal code, a character, Ctrl + letter)
//   frame N                      later lines wait until N frames have been presented
//   signal INT | signal TERM     raise the signal (a console Ctrl-C or break)
#pragma once

#include <cstdint>

extern "C" {

// Event record: the time-out in ms (0: do not wait, < 0: wait for an event).
typedef struct QRNMessage {
    int timeout_ms;
    int type; // result bits of the last GetQRNMessage
    int key;  // key code of a key event
} QRNMessage;

#define QRN_MSG_KEY 0x10000
#define QRN_MSG_TIMEOUT 0

void InitQRNMessage(QRNMessage* msg, int timeout_ms);
// Waits up to the time-out for an event; answers QRN_MSG_KEY with msg->key for a key, else 0.
int GetQRNMessage(QRNMessage* msg);

// Waits for a key and takes it (3 is Ctrl-C).
int getkey(void);
// The waiting key without taking it, or -1.
int hitkey(void);
// Modifier-key mask (1 shift, 2 ctrl, 4 alt); headless 0.
int getkeymask(void);
}

namespace plat {

// Queues a key as if it had been typed.
void Input_Push_Key(int key);
// Releases scripted events up to the current frame count (called by gfx after each frame).
void Input_Frame_Presented(int frame_count);
// Drops the queue and reads the script again (tests).
void Input_Reset();

} // namespace plat
