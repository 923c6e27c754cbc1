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

    .bss (NOLOAD) : {
        __bss_start__ = .;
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
