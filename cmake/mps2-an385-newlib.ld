/* The MPS2 AN385 board as qemu-system-arm models it, for programs on newlib
   with its semihosting start file (rdimon-crt0): code in the 4 MiB at 0,
   data, heap and stack in the 16 MiB at 0x21000000. qemu loads every section
   at the address it runs from, so nothing copies .data out of flash here; a
   real board's script and start-up code must. */

MEMORY
{
    flash (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    ram (rwx)  : ORIGIN = 0x21000000, LENGTH = 16M
}

ENTRY(_start)
__stack = ORIGIN(ram) + LENGTH(ram);

SECTIONS
{
    /* The two entries that reset reads: the first stack pointer and the
       start routine (a Thumb address). */
    .vectors : {
        LONG(__stack)
        LONG(_start | 1)
    } > flash

    .text : {
        *(.text .text.*)
        KEEP(*(.init))
        KEEP(*(.fini))
        *(.rodata .rodata.*)
        . = ALIGN(4);
    } > flash

    .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > flash
    .ARM.exidx : {
        __exidx_start = .;
        *(.ARM.exidx*)
        __exidx_end = .;
    } > flash

    .preinit_array : {
        PROVIDE_HIDDEN(__preinit_array_start = .);
        KEEP(*(.preinit_array))
        PROVIDE_HIDDEN(__preinit_array_end = .);
    } > flash
    .init_array : {
        PROVIDE_HIDDEN(__init_array_start = .);
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array))
        PROVIDE_HIDDEN(__init_array_end = .);
    } > flash
    .fini_array : {
        PROVIDE_HIDDEN(__fini_array_start = .);
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array))
        PROVIDE_HIDDEN(__fini_array_end = .);
    } > flash

    .data : {
        *(.data .data.*)
        . = ALIGN(4);
    } > ram

    /* The TLS image: the initial values of the thread_local objects (.tdata),
       then those that start as zero (.tbss). The program is its only thread,
       and its one block of thread_local objects is the image itself
       (src/platform/newlib_read_tp), laid out with .data and .bss: .tdata right after
       .data, .tbss at the start of the range that start-up zeroes
       (__bss_start__ to __bss_end__, as rdimon-crt0 does). qemu loads .tdata
       where it runs, as it does .data. A real board's script loads .data
       into flash (AT> flash) for its start-up code to copy: .tdata goes to
       flash the same way, right after it, and one copy of the range from
       .data's start to .tdata's end takes both (ALIGN_WITH_INPUT keeps the
       padding before .tdata the same in flash and in RAM). The start and end
       of each part are named for start-up code that lays the image out on
       its own. */
    .tdata : ALIGN_WITH_INPUT {
        __tdata_start = .;
        *(.tdata .tdata.* .gnu.linkonce.td.*)
        __tdata_end = .;
    } > ram

    .tbss (NOLOAD) : {
        __bss_start__ = .;
        __tbss_start = .;
        *(.tbss .tbss.* .gnu.linkonce.tb.*)
        *(.tcommon)
        __tbss_end = .;
    } > ram
    /* ld takes .tbss for a template that each thread copies, and lays the
       next section over it; here it is the block itself and needs its room. */
    .tbss_room (NOLOAD) : {
        . = ADDR(.tbss) + SIZEOF(.tbss);
    } > ram

    /* ld drops .tdata when it is empty, and the image then starts with
       .tbss. The thread pointer lies before the image by ARM's thread
       control block, 8 bytes, rounded up to the image's alignment. */
    __tls_base = SIZEOF(.tdata) > 0 ? ADDR(.tdata) : ADDR(.tbss);
    __tls_align = MAX(ALIGNOF(.tdata), ALIGNOF(.tbss));
    __arm32_tls_tcb_offset = MAX(8, __tls_align);

    .bss (NOLOAD) : {
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        __bss_end__ = .;
    } > ram

    /* The heap grows from here towards the stack. */
    end = .;
    _end = .;
    __end__ = .;
}
