// The comma pass the AP and WP pipelines run over each program once its operand
// buffers are sized. Always 0.
#pragma once

int CkNextOprndAriWithCommaAP_CS(int prg);
int CkNextOprndAriWithCommaWP_CS(int prg);
