<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>widgets</name>
    <message>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; is not a valid value.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Calendário</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>widgets::DBGrid</name>
    <message>
        <source>Arraste o cabeçalho de uma coluna aqui para agrupar por essa coluna</source>
        <translation>Drag a column header here to group by that column</translation>
    </message>
</context>
<context>
    <name>widgets::DBNavigator</name>
    <message>
        <source>Excluir registro?</source>
        <translation>Delete record?</translation>
    </message>
    <message>
        <source>Primeiro registro</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Registro anterior</source>
        <translation>Prior record</translation>
    </message>
    <message>
        <source>Próximo registro</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Último registro</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Gravar alteração</source>
        <translation>Post edit</translation>
    </message>
    <message>
        <source>Cancelar alteração</source>
        <translation>Cancel edit</translation>
    </message>
</context>
</TS>
