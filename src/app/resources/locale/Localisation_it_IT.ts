<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>ACCEDI</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Accesso automatico</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Prova l'account demo</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Controlla la connessione a Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>L'app non rileva una connessione a Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Errore durante il caricamento dei dati.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Errore durante il caricamento dei dati. Riprova.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Riepilogo punto vendita</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Fatture in sospeso</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>Nessuna fattura in sospeso.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Impossibile caricare le fatture in sospeso.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Senza tag</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Proiezione</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>Alla data</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mese corrente</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Anno corrente</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Anno precedente</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Variazione</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Migliaia</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Margine aggregato</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Negozio</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Proiezione del profitto</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Margine lordo</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Differenze inventario</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Negozio</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Abbuono</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Profitto totale</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Fatture merci</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Fatture carburante</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Ricevi acquisti</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Fatture spese</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Fatture lotteria</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Report prezzi</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Storico vendite negozio</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Margine di profitto lordo</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Margine aggregato</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Storico vendite carburante</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Profitto carburante</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>Report VIP</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Storico rettifiche inventario</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Profitto negozio per categoria</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Livello inventario per categoria</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Vendite articoli per tag</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Storico prezzi</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Mese scorso</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>Mese corrente, anno precedente</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Ultimi 30 giorni, anno precedente</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Mese scorso, anno precedente</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>Anno corrente, anno precedente</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Carichi</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Abbuono</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Contato</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Contabile</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Eccedenza / Ammanco</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Perdita</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>Nessun dato per questo report</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Tutti i giorni</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>Per mese</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Prezzo al pubblico</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Concorrenti</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Tipo</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Listino prezzi</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Cerca per nome o codice</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>Nessun articolo trovato.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Ancora niente da mostrare.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Impossibile cercare nel listino prezzi. L'articolo potrebbe esistere.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Impossibile salvare l'articolo.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Non tutte le modifiche sono state accettate.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Impossibile verificare il codice.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>Il prezzo massimo è inferiore al prezzo minimo.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>Il prezzo attuale dovrebbe essere tra %1 e %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>Il prezzo consigliato dovrebbe essere tra %1 e %2.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Descrizione in cassa</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Prezzo attuale</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Prezzo min.</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Prezzo max.</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Prezzo consigliato</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Etichetta</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Nuovo articolo</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>L'accesso alla fotocamera è disattivato. Tocca per chiudere.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>Nessun risultato.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Potrebbero non esserci eventi per i filtri applicati, oppure Krevlin non era attivo nel periodo scelto.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Impossibile caricare il giornale. Trascina verso il basso per riprovare.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Mese</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Storni</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Rimborsi</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Nessuna vendita</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Sconti</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Vendite dirette</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Verifica età</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Controllo contanti</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Controllo pagamenti</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Buoni pasto</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Nessun evento</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Filtro giornale</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>A</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Codice POS</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Importo vendita</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Dipendente</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>REIMPOSTA</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>APPLICA</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Prevenzione perdite</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Ogni vendita con il suo video: il giornale POS fa parte del prodotto Krevlin, che questo account non usa ancora.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Fatture carburante</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Documenti di trasporto</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Estratti carte di credito</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>DDT n. </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Fatt. n. </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Lotto n. </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Caricamento dati…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Pagina eliminata</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>Impossibile eliminare la pagina</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>DDT</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Fattura</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Fatturare a</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Saldo dovuto</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Data di accredito</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Lordo</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>In sospeso</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Accettati</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Turni</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>Il turno non è stato accettato</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Totale carburante</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Vendite nette per reparto</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Vendite nette lotteria</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Vendite totali</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Totale altri ricavi</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Autolavaggio</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Turni di cassa</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Turno n.</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>Nessun turno</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Report del turno</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>MLG</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Riepilogo vendite</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Vendite con carta</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Altre vendite</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Vendite per reparto</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Annulla decisione</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Numero turno</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Data turno</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transazioni</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Acquisti</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Nessun dato</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Punti vendita</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Cerca punti vendita</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Dati del punto vendita</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Collega un contatto</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Tieni a portata di mano le persone da chiamare per questo punto vendita</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Inventario carburante</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Giacenza</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Consegna</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Ordini di carburante</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Questi dati appartengono a un altro punto vendita o a un'altra data. Ricarica prima di salvare.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>Si è verificato un errore durante il salvataggio.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Inventario:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Esaurimento:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Den.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Consegne recenti</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>Nessuna consegna recente</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Fattura n. </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Nuova fattura</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Seleziona il metodo di pagamento</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>Il documento è stato salvato.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>Il documento non è caricato. Aggiorna prima di salvare.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Tutti i campi sono obbligatori. Compila tutti i campi e allega almeno un'immagine.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Numero documento</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Categoria di spesa</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Costo totale</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Numero assegno</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Scrivi un commento</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>INVIA</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>N. conferma</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Inserimento giornaliero</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Vendite carburante</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Vendite negozio</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Inserimento vendite carburante</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Vendite negozio</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Inserisci un numero.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Prezzo</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>Volume SS</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>Importo SS</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Rettifica</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Alimentari esenti</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Alimentari tassati</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Totale negozio</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Imposte</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Vendite totali</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Rimborsi</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Vendite nette</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Provalo</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Scansiona codice</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etichette da scaffale</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Conteggio inventario</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Prevenzione perdite</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Telecamere dal vivo</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Giornale di cassa</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Ordini</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Dispositivi e ordini</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Esci</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Punti vendita</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etichette</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Chiama le vendite</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Chatta con le vendite</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Autorizzazione necessaria</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Il tuo ruolo non lo consente. Invia una richiesta a chi gestisce i ruoli del tuo account:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Invia richiesta</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>Ciò che vedi qui dipende dai diritti del tuo ruolo. Chiedine altri all'amministratore dell'account.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Scorri dal bordo sinistro per aprire il menu</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Scorri dal bordo destro per tornare indietro</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Scorri la barra in su o in giù per scansionare</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Scheda di conteggio</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC o nome dell'articolo</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Scansiona o cerca gli articoli per contarli.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Scegli prima un punto vendita.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Voce %1 · totale %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Scegli una quantità</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Stampa etichette</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Nomi in maiuscolo</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Prezzi con tasse</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Scansiona o cerca gli articoli per aggiungere le etichette.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Impossibile generare le etichette. Riprova più tardi.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Ordini in corso</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>Nessun ordine in corso.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Impossibile caricare i dispositivi.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Impossibile caricare gli ordini in corso.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Stato sconosciuto</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>Cassa: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Ordine n. %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Pagamento: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Ordini da chioschi e telefoni</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>I clienti ordinano al chiosco o dal telefono e qui vedi ogni dispositivo e ogni ordine. Questo punto vendita non ha ancora dispositivi per gli ordini.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Parlaci dei dispositivi per gli ordini.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Subtotale</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Imposta</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Commissione</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Data operativa</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Cassiere</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Cassa</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Cassetto</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Clip registrate</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Mostra articolo</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Mostra ordine</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Verifica dell'età</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Annullamento</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Nessuna vendita</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Storno riga</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Rimborso</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Ordine Brenlo</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Ordine n. %1 non trovato.
Può indicare un problema di sincronizzazione degli ordini dal punto vendita al cloud, una modifica dell'importo in cassa o un ordine creato più di 24 ore prima di questo evento.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Impossibile cercare l'ordine. Riprova.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Fattura</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Nuova fattura</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Numero fattura</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC o nome</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Colli</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Altri addebiti</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Nessuna riga. Scansiona o cerca un articolo.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Accetta fattura</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Ricevere questa fattura nell'inventario del negozio?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Rifiuta fattura</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Eliminare questa fattura in sospeso?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Trovata una fattura simile</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Una fattura con questo numero, fornitore e data è già in sospeso. Non è stata salvata.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Compila fornitore, numero e data prima di aggiungere articoli.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>Il listino non è disponibile.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>Il back office non ha accettato la fattura.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Impossibile verificare se esiste una fattura simile. Riprova.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>Il back office non l'ha accettato. Riprova.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Riga fattura</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Formato</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Prezzo al pubblico</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Codice articolo fornitore</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Colli</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Unità per collo</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Costo per collo</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Costo totale</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Riga di accredito</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Inserisci un numero maggiore di 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Inserisci un costo pari o superiore a 0.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Correggi i campi evidenziati.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Telecamere di prevenzione perdite</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Impossibile caricare le telecamere.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Scegli una telecamera</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Questa telecamera non trasmette. Premi Riavvia per provare comunque.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Questa clip non può essere riprodotta.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>In trasmissione</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Non trasmette</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Contatta le vendite</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Ordine n.</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Qta</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Subtotale</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Imposta</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Punti guadagnati</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Punti usati</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Informazioni di pagamento</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Rif.:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Carta:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Conto: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Scad.:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Inserimento:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>VENDITA</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Acquisto a credito:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Saldo residuo:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Codice host:</translation>
    </message>
</context>
</TS>
