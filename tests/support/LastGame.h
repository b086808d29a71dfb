#pragma once

// A program whose tests share one process plays one game after another. Before each, this drops what the last one
// left in class-wide state and a fresh process would not hold: the world's lists, the own character, the account
// screens. What a game builds when it starts, it builds anew.
void forgetLastGame();
