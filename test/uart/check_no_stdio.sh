#!/usr/bin/env bash
# check_no_stdio.sh NM PROGRAM: fails unless the program links nothing of
# libc's stdio output, neither a stream (stdout, stderr) nor a function that
# writes to one, by the names of glibc, musl, picolibc and newlib.
# NOTE: newlib's semihosting layer (rdimon) sets up stdio's table of streams
# (__sinit) in its file-descriptor calls, which every program that calls
# write() links, and exit closes the streams of that table (fflush); neither
# writes any stream that the program did not.
set -u
nm_tool=$1 program=$2
stdio=" fwrite _fwrite_r __fwritex fputs _fputs_r puts _puts_r fputc _fputc_r putc _putc_r putchar _putchar_r
    printf _printf_r iprintf _iprintf_r fprintf _fprintf_r vfprintf _vfprintf_r _vfiprintf_r __printf_chk
    __fprintf_chk __sfvwrite_r __swsetup_r __swbuf_r __towrite __stdio_write stdout stderr __stdout_FILE
    __stderr_FILE _IO_2_1_stdout_ _IO_2_1_stderr_ flockfile funlockfile "
symbols=$("$nm_tool" "$program" | awk '{ print $NF }' | sed 's/@.*//' | sort -u) || exit 1
grep -qx main <<<"$symbols" || { echo "FAILED: no symbols read from $program"; exit 1; }
found=$(for symbol in $symbols; do
    case "$stdio" in *[[:space:]]"$symbol"[[:space:]]*) echo "$symbol" ;; esac
done)
if [ -n "$found" ]; then
    echo "FAILED: $program links stdio:" "${found//$'\n'/ }"
    exit 1
fi
echo "ok: $(wc -l <<<"$symbols") symbols, none of stdio"
