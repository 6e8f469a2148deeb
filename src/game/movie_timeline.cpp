/*
 * Lists the opening movie as a flat run of steps, grouped a to r. In a typical group the next
 * pictures are loaded into free slots while another slot is on screen. That slot's colours then
 * fade out between two times, and the new pictures are brought in with a wipe and kept in the
 * repaint picture. Group h changes pace with a fade-in and a cross-fade, and j and k bring
 * pictures in with row wipes. The times in FadeOut and WaitUntil rise through the table from 3779
 * to 125500, and most fades last 1000 ms. The last step waits for the BGM to end.
 */
#include "game/movie_timeline.h"

namespace game {

namespace {
using enum MovieAction;
constexpr int P1 = 0, P2 = 1, P3 = 2, P4 = 3, P5 = 4;

// The order of steps matters: a slot must be loaded before it is shown or wiped in, and loading
// over a slot replaces the picture it held.
constexpr MovieStep kTimeline[] = {
    // a
    {Load, P2, 2}, {Load, P3, 3}, {FadeOut, P1, 3779, 4779}, {Show, P2}, {WaitUntil, 0, 5044},
    // b
    {ShowAndKeep, P3}, {Load, P4, 4}, {Load, P5, 5}, {FadeOut, P3, 6500, 7500}, {Columns, P4},
    {WaitUntil, 0, 9000}, {Columns, P5}, {Keep, P5},
    // c
    {Load, P2, 6}, {Load, P3, 7}, {FadeOut, P5, 12174, 13174}, {Show, P2}, {WaitUntil, 0, 13440},
    // d
    {ShowAndKeep, P3}, {Load, P4, 8}, {Load, P5, 9}, {FadeOut, P3, 15500, 16500}, {Columns, P4},
    {WaitUntil, 0, 18000}, {Columns, P5}, {Keep, P5},
    // e
    {Load, P2, 10}, {Load, P3, 11}, {FadeOut, P5, 20670, 21670}, {Show, P2}, {WaitUntil, 0, 21935},
    // f
    {ShowAndKeep, P3}, {Load, P4, 12}, {Load, P5, 13}, {FadeOut, P3, 24000, 25000}, {Columns, P4},
    {WaitUntil, 0, 26500}, {Columns, P5}, {Keep, P5},
    // g
    {Load, P2, 14}, {Load, P3, 15}, {FadeOut, P5, 29196, 30196}, {Show, P2}, {WaitUntil, 0, 30431},
    // h
    {ShowAndKeep, P3}, {Load, P2, 16}, {Load, P1, 17}, {FadeOut, P3, 33579, 34579}, {FadeIn, P2, 4, 265},
    {Keep, P2}, {CrossFade, P1, 4, 265}, {Keep, P1},
    // i
    {Load, P5, 18}, {FadeOut, P1, 48000, 51000}, {Columns, P5}, {Keep, P5},
    // j
    {Load, P4, 19}, {Load, P2, 20}, {Load, P3, 201}, {FadeOut, P5, 55000, 56000}, {Columns, P4},
    {Keep, P4}, {FadeOut, P4, 58000, 59000}, {RowsDown, P2}, {Keep, P2}, {WaitUntil, 0, 62000},
    {RowsUp, P3}, {Keep, P3},
    // k
    {Load, P4, 21}, {Load, P2, 22}, {Load, P1, 221}, {FadeOut, P3, 65000, 66000}, {Columns, P4},
    {Keep, P4}, {FadeOut, P4, 68000, 69000}, {RowsDown, P2}, {Keep, P2}, {WaitUntil, 0, 72000},
    {RowsUp, P1}, {Keep, P1},
    // l
    {Load, P4, 23}, {Load, P5, 24}, {FadeOut, P1, 75000, 76000}, {Columns, P4}, {Keep, P4},
    {FadeOut, P4, 79500, 80500}, {Columns, P5}, {Keep, P5},
    // m
    {Load, P1, 25}, {FadeOut, P5, 84000, 85000}, {RowsDown, P1}, {Keep, P1},
    // n
    {Load, P2, 26}, {Load, P3, 27}, {WaitUntil, 0, 89666}, {RowsUp, P2}, {Keep, P2},
    {WaitUntil, 0, 94333}, {RowsDown, P3}, {Keep, P3},
    // o
    {Load, P4, 28}, {Load, P5, 29}, {FadeOut, P3, 99000, 100000}, {Columns, P4}, {Keep, P4},
    {FadeOut, P4, 104000, 105000}, {Columns, P5}, {Keep, P5},
    // p
    {Load, P1, 30}, {FadeOut, P5, 109000, 110000}, {FadeIn, P1, 3, 125}, {Keep, P1},
    // q
    {Load, P4, 31}, {Load, P5, 32}, {FadeOut, P1, 115000, 116000}, {Columns, P4},
    {WaitUntil, 0, 117500}, {Columns, P5}, {Keep, P5},
    // r
    {Load, P2, 14}, {Load, P3, 15}, {FadeOut, P5, 123500, 125500}, {WaitForMusic},
};
}  // namespace

std::span<const MovieStep> MovieTimeline() { return kTimeline; }

}  // namespace game
